# The manual's pictures of the tower as the simulator draws it, copied from the flights:
#   cmake -DFLIGHTS=DIR -DIMAGES=DIR -P CopyForManual.cmake
# Each pair: the flight's picture, the manual's name for it.
set(_pairs
  day/01-mount.png day-on-the-mount.png
  day/05-plume-held.png day-plume.png
  day/10-returner-near-arms.png day-arms-open.png
  day/13-after-capture.png day-arms-closed.png
  day/14-after-capture-wide.png day-caught.png
  night/01-mount.png night-floodlit.png
  night/08-beacon-flash.png night-beacons.png
  night/09-lights-off.png night-lights-off.png)
file(MAKE_DIRECTORY "${IMAGES}")
list(LENGTH _pairs _n)
math(EXPR _last "${_n} - 1")
foreach(_i RANGE 0 ${_last} 2)
  math(EXPR _j "${_i} + 1")
  list(GET _pairs ${_i} _from)
  list(GET _pairs ${_j} _to)
  if(NOT EXISTS "${FLIGHTS}/${_from}")
    message(FATAL_ERROR "no picture ${FLIGHTS}/${_from}: the flight did not take it")
  endif()
  file(COPY_FILE "${FLIGHTS}/${_from}" "${IMAGES}/${_to}")
endforeach()
