// The tower's status codes in the words a pilot reads them by.
#ifndef SIM_OBSERVE_STATUSNAMES_H
#define SIM_OBSERVE_STATUSNAMES_H

namespace sim
{

// Null for a code the tower does not use.
const char *armsStatusName(int code);
const char *qdaStatusName(int code);

} // namespace sim

#endif
