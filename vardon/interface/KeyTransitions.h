// How one key press moves a command code: a table of new codes per current code for each kind
// of command, with one column per key that acts on it.
#ifndef VARDON_INTERFACE_KEYTRANSITIONS_H
#define VARDON_INTERFACE_KEYTRANSITIONS_H

// A table entry that leaves the code as it is.
constexpr int keep_code = -1;

constexpr int max_listed_codes = 7;
constexpr int max_key_columns = 3;

struct TransitionTable {
    // Codes 0 .. listed-1 have a row; any other code takes `unlisted` under every key.
    int listed;
    int unlisted;
    int next[max_listed_codes][max_key_columns];
};

// Carriage (keys 1, 2) and arms (keys 3, 4): move one way, pause, or turn back at once.
extern const TransitionTable travel_transitions;
// Slew (keys 5, 6, 7): right, left, centre.
extern const TransitionTable slew_transitions;
// QDA (key G) and claw (keys J, M): reverse the travel; M only starts a disengage.
extern const TransitionTable engage_transitions;
// Night lights (key K): a toggle that leaves other values alone.
extern const TransitionTable lights_transitions;
// Venting (key V): off from allowed, allowed from anything else.
extern const TransitionTable venting_transitions;

// The code after a press of the key in the given column.
int NextCode(const TransitionTable &table, int column, int code);

#endif
