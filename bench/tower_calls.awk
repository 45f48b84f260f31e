# Instructions spent in the tower's per-frame callbacks, from a callgrind profile: the
# inclusive cost of every call the core makes into one of them. The callbacks of start-up and
# shutdown (class set-up, scenario lines, post-creation) are left out: their cost varies from
# run to run by more than a frame's worth, and the difference of two runs must not see it.
function name(s,   id, rest) {
  if (match(s, /^\([0-9]+\)/)) {
    id = substr(s, 2, RLENGTH - 2)
    rest = substr(s, RLENGTH + 2)
    if (rest != "") names[id] = rest
    return names[id]
  }
  return s
}
/^fn=/ { fn = name(substr($0, 4)); next }
/^cfn=/ { cfn = name(substr($0, 5)); next }
/^calls=/ { pending = 1; next }
pending {
  pending = 0
  if (cfn ~ /^vardon::clbk(PreStep|PostStep|DrawHUD|ConsumeBufferedKey|ConsumeDirectKey|VisualCreated)\(/ && fn !~ /^vardon::/)
    s += $2
  next
}
END { printf "%.0f\n", s }
