-- Script/VardonPictures/shots.lua: plays the pilot that vardon-sim wrote (--lua) in the
-- background and, in the foreground, places the camera and takes screenshots of the X display
-- (xwd) at given simulation times. scripts/pictures.sh writes the scenario's script, which sets
-- PICTURES first and then runs this file:
--   PICTURES = {
--     pilot  = "./Script/VardonPictures/pilot.lua",  -- vardon-sim --lua output, or nil
--     outdir = "/abs/dir",                           -- where NAME.xwd and cameras.txt go
--     tower  = "Vardon",                             -- views are placed in this vessel's frame
--     width = 420, height = 520,                     -- the window, pixels
--     {t = 1.2, view = {eye = {x, y, z}, look = {x, y, z}, fov = 40}},
--                 -- a ground observer at EYE looking at LOOK, both in the tower's frame
--                 -- (metres, y up); FOV the horizontal field of view, degrees
--     {t = 1.3, shot = "01-mount"},                  -- the screen as outdir/01-mount.xwd
--     {t = 0.55, sh = "xdotool click 1"},            -- a shell command (the display's X)
--     {t = 45, exit = 0},                            -- ends the session
--   }
-- The script runs after each step, before that step is drawn: the screen then still shows the
-- frame drawn after the step before, at simulation time get_simtime() - get_simstep(). An
-- entry is played at the first step whose shown frame is at or past its time; a view takes
-- effect in the next frame drawn, so a shot needs a later time than the view before it.
--
-- Carrying free vessels over to another date (pictures.sh --mjd): a scenario gives a free
-- vessel's state in the planet's inertial frame, so at another date the planet, and the tower
-- on it, have turned under it. PICTURES.measure = {NAME, ...} logs each vessel's position,
-- velocity and attitude in the tower's frame and exits; at the other date, PICTURES.carry =
-- {NAME = {p = {x,y,z}, v = {x,y,z}, r = {m11, ..., m33}}} logs the scenario lines (RPOS, RVEL,
-- AROT) that give each vessel that state relative to the tower there, and exits.

local S = PICTURES
local function log(text)
  oapi.write_log(string.format("vardon-pictures: %.3f %s", oapi.get_simtime(), text))
end

local tower_name = S.tower or "Vardon"
local M = {"m11", "m12", "m13", "m21", "m22", "m23", "m31", "m32", "m33"}
local function mget(m, i, j) return m[M[(i - 1) * 3 + j]] end
local function mmul(a, b, ta) -- a*b, or a^T*b when ta
  local r = {}
  for i = 1, 3 do for j = 1, 3 do
    local s = 0
    for k = 1, 3 do s = s + (ta and mget(a, k, i) or mget(a, i, k)) * mget(b, k, j) end
    r[M[(i - 1) * 3 + j]] = s
  end end
  return r
end
local function vmul(a, v, ta) -- a*v, or a^T*v when ta
  local x, r = {v.x, v.y, v.z}, {}
  for i = 1, 3 do
    local s = 0
    for k = 1, 3 do s = s + (ta and mget(a, k, i) or mget(a, i, k)) * x[k] end
    r[i] = s
  end
  return {x = r[1], y = r[2], z = r[3]}
end
local function vadd(a, b, f) f = f or 1; return {x = a.x + f * b.x, y = a.y + f * b.y, z = a.z + f * b.z} end
local function vlen(a) return math.sqrt(a.x * a.x + a.y * a.y + a.z * a.z) end
local function vec(t) return {x = t[1], y = t[2], z = t[3]} end

if S.measure then
  local tw = vessel.get_interface(tower_name)
  local rt = tw:get_rotationmatrix()
  for _, name in ipairs(S.measure) do
    local v = vessel.get_interface(name)
    local p = tw:global2local(v:get_globalpos())
    local dv = vmul(rt, vadd(v:get_globalvel(), tw:get_globalvel(), -1), true)
    local r = mmul(rt, v:get_rotationmatrix(), true)
    local rs = {}
    for k = 1, 9 do rs[k] = string.format("%.17g", r[M[k]]) end
    log(string.format("measure %s {p = {%.17g, %.17g, %.17g}, v = {%.17g, %.17g, %.17g}, r = {%s}}",
      name, p.x, p.y, p.z, dv.x, dv.y, dv.z, table.concat(rs, ", ")))
  end
  oapi.exit(0)
end

if S.carry then
  -- Scenario lines, not a placement from here: a script runs after the step, and the simulator
  -- then overwrites the vessel's attitude with the step's result.
  local tw = vessel.get_interface(tower_name)
  local rt = tw:get_rotationmatrix()
  for name, st in pairs(S.carry) do
    local v = vessel.get_interface(name)
    local rb = v:get_gravityref()
    local gp = tw:local2global(vec(st.p))
    local gv = vadd(tw:get_globalvel(), vmul(rt, vec(st.v)))
    local rp, rv = vadd(gp, oapi.get_globalpos(rb), -1), vadd(gv, oapi.get_globalvel(rb), -1)
    local r = {}
    for k = 1, 9 do r[M[k]] = st.r[k] end
    local R = mmul(rt, r)
    -- Euler angles as the simulator reads AROT, in degrees
    local ax, ay, az = math.atan2(R.m23, R.m33), -math.asin(R.m13), math.atan2(R.m12, R.m11)
    log(string.format("carry %s RPOS %.6f %.6f %.6f", name, rp.x, rp.y, rp.z))
    log(string.format("carry %s RVEL %.6f %.6f %.6f", name, rv.x, rv.y, rv.z))
    log(string.format("carry %s AROT %.6f %.6f %.6f", name, ax * DEG, ay * DEG, az * DEG))
  end
  oapi.exit(0)
end

-- The pilot's file calls dofile("./Script/VardonPilot/pilot.lua").play{...}, which loops for
-- ever; here play starts it as a background branch instead.
if S.pilot then
  local real_dofile = dofile
  dofile = function(f)
    local m = real_dofile(f)
    if type(m) == "table" and m.play and f:find("VardonPilot/pilot.lua", 1, true) then
      return {play = function(plan) proc.bg(m.play, plan) end}
    end
    return m
  end
  real_dofile(S.pilot)
  dofile = real_dofile
  log("pilot started: " .. S.pilot)
end

-- No menu bar and no info boxes over the pictures.
oapi.set_mainmenuvisibilitymode(1)
oapi.set_maininfovisibilitymode(1)

local display = os.getenv("DISPLAY") or ":0"
local function run(cmd) return tostring(os.execute(cmd)) end

local tower = oapi.get_objhandle(tower_name)
local tw = vessel.get_interface(tower)
local ref = tw:get_gravityref()

-- A point of the tower's frame as the ground camera takes it: longitude and latitude in
-- degrees, height above the planet's mean radius in metres.
local function equ_of(local_point)
  local e = oapi.global_to_equ(ref, tw:local2global(local_point))
  return e.lng, e.lat, e.rad
end

-- The camera's place and direction in the tower's frame, as the simulator holds them now.
local cameras = io.open(S.outdir .. "/cameras.txt", "a")
local function camera_record()
  local gp = oapi.get_cameraglobalpos()
  local gd = oapi.get_cameraglobaldir()
  local eye = tw:global2local(gp)
  local dir = vadd(tw:global2local(vadd(gp, gd, 1000)), eye, -1)
  -- the ground camera keeps the local vertical up
  local vertical = vadd(gp, oapi.get_globalpos(ref), -1)
  local up = vadd(tw:global2local(vadd(gp, vertical, 1000 / vlen(vertical))), eye, -1)
  return string.format("eye %.4f %.4f %.4f dir %.6f %.6f %.6f up %.6f %.6f %.6f aperture %.6f",
    eye.x, eye.y, eye.z, dir.x / 1000, dir.y / 1000, dir.z / 1000, up.x / 1000, up.y / 1000,
    up.z / 1000, oapi.get_cameraaperture())
end

local function shoot(name)
  local shown = oapi.get_simtime() - oapi.get_simstep()
  local file = string.format("%s/%s.xwd", S.outdir, name)
  local rc = run(string.format("xwd -root -silent -display '%s' -out '%s'", display, file))
  local cam = camera_record()
  cameras:write(string.format("%s t %.3f %s size %d %d\n", name, shown, cam, S.width, S.height))
  cameras:flush()
  log(string.format("shot %s frame of simt %.3f %s (xwd exit %s)", name, shown, cam, rc))
end

-- A ground observer at a point of the tower's frame, looking at another: its direction
-- (azimuth phi from east toward north, elevation tht, radians) is measured by stepping from
-- the eye toward the look point, so that the picture keeps its framing whatever the tower's
-- place and heading.
local function view(v)
  local eye, look = vec(v.eye), vec(v.look)
  local lng, lat, rad = equ_of(eye)
  local lng1, lat1, rad1 = equ_of(look)
  local de, dn = (lng1 - lng) * rad * math.cos(lat), (lat1 - lat) * rad
  local mode = {mode = "ground", ref = oapi.get_objname(ref), lng = lng * DEG, lat = lat * DEG,
                alt = rad - oapi.get_size(ref), alt_above_ground = 0,
                phi = math.atan2(dn, de), tht = math.atan2(rad1 - rad, math.sqrt(de * de + dn * dn))}
  oapi.set_cameramode(mode)
  -- The port's OpenGL client hands the aperture to its perspective as the whole vertical
  -- field of view and then halves the picture: its focal length is H / (4 tan(aperture / 2))
  -- pixels, not the core's H / (2 tan(aperture)) (measured, and read in its OGLCamera).
  oapi.set_cameraaperture(2 * math.atan(math.tan(v.fov * 0.5 * RAD) * S.height / (2 * S.width)))
  log(string.format("view from %.1f %.1f %.1f to %.1f %.1f %.1f, fov %.1f", eye.x, eye.y, eye.z,
    look.x, look.y, look.z, v.fov))
end

local i = 1
while true do
  local e = S[i]
  local shown = oapi.get_simtime() - oapi.get_simstep()
  if e and shown + 1e-6 >= e.t then
    i = i + 1
    if e.view then view(e.view) end
    if e.sh then log("sh " .. e.sh .. ": exit " .. run(e.sh)) end
    if e.shot then shoot(e.shot) end
    if e.exit then
      log("exit " .. e.exit)
      cameras:close()
      oapi.exit(e.exit)
    end
  else
    proc.skip()
  end
end
