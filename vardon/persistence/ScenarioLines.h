// The tower's own lines in a scenario block: one table serves both writing and reading.
#ifndef VARDON_PERSISTENCE_SCENARIOLINES_H
#define VARDON_PERSISTENCE_SCENARIOLINES_H

#include "module/vardon.h"

struct ScenarioField {
    // Exactly one of the two is set.
    int vardon::*whole;
    double vardon::*real;
    // Digits after the point a real is written with.
    int decimals;
};

constexpr int max_line_fields = 6;

struct ScenarioLine {
    const char *key;
    int count;
    ScenarioField fields[max_line_fields];
};

// The numeric lines in the order they are written and matched.
extern const ScenarioLine scenario_lines[6];

// The catch-target name's line, written and matched after the numeric ones.
extern const char target_key[];

#endif
