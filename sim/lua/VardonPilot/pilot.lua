-- Plays a pilot that vardon-sim wrote (--lua) in the simulator's own scenario scripting: the
-- same timed actions on the same vessels, and the same descent guidance of returning vessels.
-- It also watches what the tower does to the vessels around it and logs it, each line
-- "vardon-pilot: SIMT what", so that a test can read the run back from the log.
--
-- A plan is a list of {TIME, ACTION, ...}, in time order, and `tower`, the vessel that guided
-- descents measure their height from. The actions:
--   {t, "key", CODE, MODIFIER...}       a key press on the focus vessel
--   {t, "attach", PARENT, I, CHILD, J}  CHILD's point J onto PARENT's point I (to children)
--   {t, "throttle", VESSEL, LEVEL, SECONDS}  main engine to LEVEL, ramped over SECONDS
--   {t, "guide", VESSEL, SPEED, HEIGHT, MAXTHRUST}  fly VESSEL down on its main engine
--   {t, "warp", FACTOR}                 time acceleration
--   {t, "note", TEXT}                   an action the simulator's scripts cannot do: logged
--   {t, "end"}                          log every vessel's state and stop playing

local M = {}

-- An action is due once the simulation time has come within this of its time, seconds.
local time_slack_s = 1e-6
-- The guidance's braking profile and gain, as the runner flies it.
local braking_mps2 = 2.5
local speed_gain_per_s = 1.0
-- A vessel the tower lets go of is reported again this long after, seconds.
local after_release_s = 1.0

-- A script runs after each step, before the simulator moves its vessels on: it sees them
-- as they stood at the start of the step, and its actions take effect in the next step,
-- which starts at this time.
local function now() return oapi.get_simtime() + oapi.get_simstep() end

local function log(text)
  oapi.write_log(string.format("vardon-pilot: %.3f %s", now(), text))
end

local function sub(a, b) return {x = a.x - b.x, y = a.y - b.y, z = a.z - b.z} end
local function len(a) return math.sqrt(a.x * a.x + a.y * a.y + a.z * a.z) end
local function clamp(x, lo, hi) return math.max(lo, math.min(hi, x)) end

local function name_of(h) return h and oapi.get_objname(h) or "none" end

-- The parent a vessel hangs on, and the parent's point ID, or nil.
local function parent_of(v)
  for i = 0, v:get_attachmentcount(true) - 1 do
    local p = v:get_attachmentstatus(v:get_attachmenthandle(true, i))
    if p then
      local parent = vessel.get_interface(p)
      for k = 0, parent:get_attachmentcount(false) - 1 do
        local a = parent:get_attachmenthandle(false, k)
        if parent:get_attachmentstatus(a) == v:get_handle() then
          return parent, parent:get_attachmentid(a)
        end
      end
      return parent, "?"
    end
  end
  return nil
end

-- A point of a vessel in global coordinates.
local function point_global(v, a)
  local pos = v:get_attachmentparams(a)
  return v:local2global(pos)
end

-- ", lights ON of ALL on" for a vessel with lights, else "".
local function lights(v)
  local count, on = v:get_lightemittercount(), 0
  for i = 0, count - 1 do
    if v:get_lightemitter(i):is_active() then on = on + 1 end
  end
  return count > 0 and string.format(", lights %d of %d on", on, count) or ""
end

local function describe(v, tower)
  local parent, id = parent_of(v)
  if parent then
    return string.format("state %s on %s %s%s", v:get_name(), parent:get_name(), id, lights(v))
  end
  local from = tower:global2local(v:get_globalpos())
  return string.format("state %s %s, %.1f m above %s, %.1f m from it, vertical speed %.2f m/s%s",
    v:get_name(), v:is_landed() and "landed" or "free", from.y, tower:get_name(), len(from),
    v:get_airspeedvector(REFFRAME.HORIZON).y, lights(v))
end

-- The guidance of vardon-sim's "guide": the vessel falls, brakes at a steady deceleration so
-- as to pass `height` above the tower's base sinking at `speed`, then keeps that speed; the
-- engine is cut once the vessel hangs on anything.
local function steer(g, tower)
  local v = vessel.get_interface(g.name)
  if not v then return false end
  if parent_of(v) or g.max_thrust <= 0 then
    v:set_thrustergrouplevel(THGROUP.MAIN, 0)
    return false
  end
  local here = tower:global2local(v:get_globalpos())
  local sinking = -v:get_airspeedvector(REFFRAME.HORIZON).y
  local body = v:get_gravityref()
  local r = len(v:get_relativepos(body))
  local gravity = r > 0 and GGRAV * oapi.get_mass(body) / (r * r) or 0
  local above = math.max(0, here.y - g.height)
  local wanted = math.sqrt(g.speed * g.speed + 2 * braking_mps2 * above)
  local along = above > 0 and braking_mps2 * sinking / wanted or 0
  local up = gravity + along + speed_gain_per_s * (sinking - wanted)
  v:set_thrustergrouplevel(THGROUP.MAIN, clamp(v:get_mass() * up / g.max_thrust, 0, 1))
  return true
end

function M.play(plan)
  local tower = vessel.get_interface(plan.tower)
  if not tower then
    log("no tower " .. tostring(plan.tower))
    return
  end
  -- Vessels are kept by name and looked up again each time: the tower may delete one (key B
  -- on a held vessel), and a handle or interface kept across that step points at nothing.
  local ramps, guided, later = {}, {}, {}
  -- The vessels the pilot attached itself: the tower closed no gap to take them.
  local holds, attached = {}, {}
  local next_action, playing = 1, true

  local function forget(name)
    ramps[name] = nil
    guided[name] = nil
  end

  -- The vessel of that name, or nil (logged) when there is none any more.
  local function present(name, action)
    local v = vessel.get_interface(name)
    if not v then log(string.format("%s %s: no such vessel", action, name)) end
    return v
  end

  local perform = {
    key = function(a)
      -- The simulator's simulated key reaches the focus vessel as a release unless the key
      -- itself is among the keys it holds down, so it is listed there with the modifiers.
      oapi.simulatebufferedkey(a[3], a[3], select(4, unpack(a)))
      log(string.format("key 0x%02X to %s", a[3], name_of(vessel.get_focushandle())))
    end,
    attach = function(a)
      local parent, child = vessel.get_interface(a[3]), vessel.get_interface(a[5])
      local ok = parent and child and parent:attach_child(child:get_handle(),
        parent:get_attachmenthandle(false, a[4]), child:get_attachmenthandle(true, a[6]))
      if ok then attached[a[5]] = true end
      log(string.format("attach %s to %s point %d: %s", a[5], a[3], a[4], ok and "done" or "refused"))
    end,
    throttle = function(a)
      local v = present(a[3], "throttle")
      if not v then return end
      forget(a[3])
      if a[5] > 0 then
        -- On the clock the ramp is played by (now): the simulator's own time here is the
        -- step's start, a whole step behind it at a high time acceleration.
        ramps[a[3]] = {name = a[3], from = v:get_thrustergrouplevel(THGROUP.MAIN), to = a[4],
                       t0 = now(), t1 = now() + a[5]}
      else
        v:set_thrustergrouplevel(THGROUP.MAIN, a[4])
      end
      log(string.format("throttle %s %.3f over %.2f s", a[3], a[4], a[5]))
    end,
    guide = function(a)
      if not present(a[3], "guide") then return end
      forget(a[3])
      guided[a[3]] = {name = a[3], speed = a[4], height = a[5], max_thrust = a[6]}
      log(string.format("guide %s %.2f m/s from %.1f m", a[3], a[4], a[5]))
    end,
    warp = function(a)
      oapi.set_tacc(a[3])
      log(string.format("warp %g", a[3]))
    end,
    note = function(a) log("not played: " .. a[3]) end,
    ["end"] = function()
      for i = 0, vessel.get_count() - 1 do
        log(describe(vessel.get_interface(vessel.get_handle(i)), tower))
      end
      log("end")
      playing = false
    end,
  }

  -- What the tower's points to children hold. A vessel the tower took is reported with the gap
  -- it closed, in the tower's own frame (it turns with the planet): from the vessel's
  -- point at the start of the step, where the tower saw it, to the tower's point as the tower
  -- had placed it in the step before. The simulator moves a child onto its parent's point at
  -- once, so that start is carried on from the two steps before.
  local placed, seen = {}, {}
  local function watch(t)
    for i = 0, tower:get_attachmentcount(false) - 1 do
      local a = tower:get_attachmenthandle(false, i)
      local held = tower:get_attachmentstatus(a)
      local held_name = held and oapi.get_objname(held)
      local id = tower:get_attachmentid(a)
      if held_name ~= holds[i] then
        if held then
          local v = vessel.get_interface(held)
          local s = seen[v:get_name()]
          local gap = ""
          if s and s.before and placed[i] and not attached[v:get_name()] then
            local start = {x = 2 * s.last.x - s.before.x, y = 2 * s.last.y - s.before.y,
                           z = 2 * s.last.z - s.before.z}
            gap = string.format(", gap %.3f m", len(sub(start, placed[i])))
          end
          log(string.format("%s %s holds %s%s", tower:get_name(), id, v:get_name(), gap))
        else
          log(string.format("%s %s lets go of %s", tower:get_name(), id, holds[i]))
          attached[holds[i]] = nil
          later[#later + 1] = {t = t + after_release_s, name = holds[i]}
        end
        holds[i] = held_name
      end
      placed[i] = tower:get_attachmentparams(a)
    end
    for k = 0, vessel.get_count() - 1 do
      local v = vessel.get_interface(vessel.get_handle(k))
      if v:get_attachmentcount(true) > 0 and not parent_of(v) then
        local here = tower:global2local(point_global(v, v:get_attachmenthandle(true, 0)))
        local s = seen[v:get_name()]
        seen[v:get_name()] = {last = here, before = s and s.last}
      else
        seen[v:get_name()] = nil
      end
    end
    for n = #later, 1, -1 do
      if t + time_slack_s >= later[n].t then
        local v = vessel.get_interface(later[n].name)
        log(v and describe(v, tower) or string.format("state %s gone", later[n].name))
        table.remove(later, n)
      end
    end
  end

  log("playing, tower " .. tower:get_name())
  while true do
    local t = now()
    watch(t)
    while playing and next_action <= #plan and plan[next_action][1] <= t + time_slack_s do
      local a = plan[next_action]
      next_action = next_action + 1
      perform[a[2]](a)
    end
    for name, r in pairs(ramps) do
      local v = vessel.get_interface(name)
      local u = clamp((t - r.t0) / (r.t1 - r.t0), 0, 1)
      if v then v:set_thrustergrouplevel(THGROUP.MAIN, r.from + (r.to - r.from) * u) end
      if not v or t >= r.t1 then ramps[name] = nil end
    end
    for name, g in pairs(guided) do
      if not steer(g, tower) then guided[name] = nil end
    end
    proc.skip()
  end
end

return M
