# The shot list of a flight, from the events vardon-sim told (--events, JSON lines) and its
# timeline (--csv, for the catch point): Lua table entries for shots.lua, one a line, in time
# order. Each picture is taken just after the moment of the story it shows; a moment that the
# flight never reached gives no picture.
#   awk -v width=W -v height=H -v end=T -f shotlist.awk EVENTS CSV
# Views are in the tower's frame (metres, y up): "overview" is the report's own camera, so that
# its drawings and these pictures can be laid over each other; "base" looks at the mount and
# the flame trench; "arms" looks at the catch point as it stands at that moment, from where the
# report draws a capture.

function num(line, key,    s) {
	s = line
	if (!sub(".*\"" key "\":", "", s)) return ""
	sub(/[,}].*/, "", s)
	return s + 0
}
function first(name, t) { if (!(name in when)) when[name] = t }
function shot(t, name, v) { n++; st[n] = t; sn[n] = name; sv[n] = v }
function view_of(v, t,    i, cx, cy, cz) {
	if (v == "overview") return "eye = {118, 78, 128}, look = {0, 72, -15}, fov = 40"
	# straight up at an empty sky, narrow: the frames between pictures cost least so
	if (v == "park") return "eye = {0, 1, 300}, look = {0, 1001, 300.1}, fov = 10"
	if (v == "base") return "eye = {70, 8, -25}, look = {0, 22, -8}, fov = 50"
	# the arms: the catch point of the timeline's row at or just before t
	for (i = rows; i > 1 && ct[i] > t + 1e-6; i--) {}
	cx = cxs[i]; cy = cys[i]; cz = czs[i]
	# from the side, against the sky: the catch point where the capture took place
	if (v == "side") {
		cx = cap_x; cy = cap_y; cz = cap_z
		return sprintf("eye = {%.3f, %.3f, %.3f}, look = {%.3f, %.3f, %.3f}, fov = 40",
			cx - 30, cy - 3, cz + 30, cx, cy - 3, cz)
	}
	# from below, against the sky: the arms between their pivot and the catch point
	if (v == "under") {
		mx = (cx + pivot_x) / 2; mz = (cz + pivot_z) / 2
		return sprintf("eye = {%.3f, %.3f, %.3f}, look = {%.3f, %.3f, %.3f}, fov = 50",
			mx + 4, cy - 35, mz + 4, mx, cy, mz)
	}
	return sprintf("eye = {%.3f, %.3f, %.3f}, look = {%.3f, %.3f, %.3f}, fov = 40",
		cx - 8, cy + 6, cz + 42, cx, cy - 6, cz)
}
# The beacons flash for 0.2 s every 4 s, from the start (period and length of a flash, s): a
# picture of them is taken inside a flash.
function flash_after(t) { return (int(t / 4) + 1) * 4 + 0.1 }

# The vertical axis the arms turn about (tower frame, m).
BEGIN { FS = ","; lead = 0.05; after = 0.02; pivot_x = -0.024; pivot_z = -16.357 }
FNR == 1 { file++ }
file == 1 {
	e = $0
	sub(/.*"event":"/, "", e); sub(/".*/, "", e)
	first(e, num($0, "t"))
	next
}
file == 2 && FNR == 1 { for (i = 1; i <= NF; i++) col[$i] = i; next }
file == 2 && $col["catch_y"] != "" {
	rows++
	ct[rows] = $col["t"]; cxs[rows] = $col["catch_x"]; cys[rows] = $col["catch_y"]
	czs[rows] = $col["catch_z"]
}
END {
	if ("held" in when) {
		shot(when["held"] + after, "01-mount", "overview")
		v = ("venting on" in when) ? when["venting on"] : when["held"] + 1
		if (v - when["held"] > 0.3) shot(when["held"] + 0.2, "02-mount-base", "base")
	}
	if ("venting on" in when && "plume on" in when)
		shot((when["venting on"] + when["plume on"]) / 2, "03-venting-base", "base")
	if ("plume on" in when && "released" in when) {
		shot((when["plume on"] + when["released"]) / 2, "04-plume-held-base", "base")
		shot((when["plume on"] + when["released"]) / 2 + 0.2, "05-plume-held", "overview")
	}
	if ("released" in when) shot(when["released"] + after, "06-release", "overview")
	if ("launcher clear" in when) {
		shot(when["launcher clear"] + after, "07-launcher-clear", "overview")
		shot(flash_after(when["launcher clear"]), "08-beacon-flash", "overview")
	}
	if ("idle and lights off" in when)
		# the plume's smoke hangs over the pad for some seconds more
		shot(flash_after(when["idle and lights off"] + 12), "09-lights-off", "overview")
	# the side view looks at the catch point of the capture's moment
	if ("captured" in when) {
		for (i = rows; i > 1 && ct[i] > when["captured"] + 1e-6; i--) {}
		cap_x = cxs[i]; cap_y = cys[i]; cap_z = czs[i]
	}
	if ("arms closing" in when) {
		shot(when["arms closing"] - 0.5, "10-returner-near-arms", "under")
		if ("captured" in when) shot(when["arms closing"] - 0.4, "10-returner-near-arms-side", "side")
	}
	if ("arms closing" in when && "arms closed" in when)
		shot((when["arms closing"] + when["arms closed"]) / 2, "11-arms-closing", "under")
	if ("captured" in when) shot(when["captured"] + after, "12-captured", "arms")
	if ("catch complete" in when) {
		shot(when["catch complete"] + 1, "13-after-capture", "under")
		shot(when["catch complete"] + 1.2, "14-after-capture-wide", "overview")
		shot(when["catch complete"] + 1.4, "15-after-capture-side", "side")
	}
	# time order (few shots: a plain insertion sort)
	for (i = 2; i <= n; i++)
		for (j = i; j > 1 && st[j - 1] > st[j]; j--) {
			t = st[j]; st[j] = st[j - 1]; st[j - 1] = t
			t = sn[j]; sn[j] = sn[j - 1]; sn[j - 1] = t
			t = sv[j]; sv[j] = sv[j - 1]; sv[j - 1] = t
		}
	# the tower's launcher box (key N) stays open in the simulator, where the pilot attaches the
	# launcher itself; a click outside it closes it
	if ("held" in when)
		printf "  {t = %.3f, sh = \"xdotool mousemove %d %d click 1\"},\n", when["held"] - 0.4, width / 2, height - 3
	last = 0
	for (i = 1; i <= n; i++) {
		if (end != "" && st[i] > end + 0) break
		tv = st[i] - lead
		if (tv < last + 0.011) tv = last + 0.011
		printf "  {t = %.3f, view = {%s}},\n", tv, view_of(sv[i], st[i])
		if (st[i] < tv + 0.02) st[i] = tv + 0.02
		printf "  {t = %.3f, shot = \"%s\"},\n", st[i], sn[i]
		printf "  {t = %.3f, view = {%s}},\n", st[i] + 0.011, view_of("park", 0)
		last = st[i] + 0.011
	}
	printf "  {t = %.3f, exit = 0},\n", last + 0.05
}
