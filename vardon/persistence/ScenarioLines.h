// The tower's own lines in a scenario block: one table serves both writing and reading.
#ifndef VARDON_PERSISTENCE_SCENARIOLINES_H
#define VARDON_PERSISTENCE_SCENARIOLINES_H

#include "module/vardon.h"

// The values a field may take, both ends included: a status among its codes, a switch 0 or 1,
// an animation state within 0..1, a reach within its stops, a timer finite and not negative.
struct FieldDomain {
    double low, high;
    bool Holds(double value) const { return value >= low && value <= high; }
};

struct ScenarioField {
    // Exactly one of the two is set.
    int vardon::*whole;
    double vardon::*real;
    // Digits after the point a real is written with.
    int decimals;
    // The member's name, for the log.
    const char *name;
    FieldDomain domain;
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
