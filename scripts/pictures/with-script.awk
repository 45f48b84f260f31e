# A scenario with its environment running Script/SCRIPT.lua instead of any other, at the date
# MJD when one is given:  awk -v script=NAME -v mjd=MJD -f with-script.awk SCENARIO
/^[[:space:]]*BEGIN_ENVIRONMENT/ { env = 1 }
env && /^[[:space:]]*Script[[:space:]]/ { next }
env && mjd != "" && /^[[:space:]]*Date[[:space:]]/ { print "  Date MJD " mjd; next }
env && /^[[:space:]]*END_ENVIRONMENT/ { print "  Script " script; env = 0 }
{ print }
