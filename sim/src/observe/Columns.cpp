/*
 * Builds the table of names and kinds from the same lists that make the Column enum, so a column's
 * number is its index here.
 */
#include "observe/Columns.h"

#include <cstring>

namespace sim
{

namespace
{

#define SIM_INT_INFO(name) {#name, ColumnKind::Integer},
#define SIM_REAL_INFO(name) {#name, ColumnKind::Real},
// The lists must follow the enum's order: swapping two would compile but give columns each other's
// names.
const ColumnInfo kColumns[kColumnCount] = {
    {"t", ColumnKind::Real},
    {"dt", ColumnKind::Real},
    SIM_TOWER_INTS(SIM_INT_INFO) SIM_TOWER_REALS(SIM_REAL_INFO) SIM_HOST_INTS(SIM_INT_INFO)
        SIM_HOST_REALS(SIM_REAL_INFO)};
#undef SIM_INT_INFO
#undef SIM_REAL_INFO

} // namespace

const ColumnInfo &columnInfo(Column c)
{
    return kColumns[static_cast<std::size_t>(c)];
}

// Matches the exact name, case included, and leaves out untouched when there is none.
bool findColumn(const char *name, Column &out)
{
    for (std::size_t i = 0; i < kColumnCount; ++i) {
        if (std::strcmp(kColumns[i].name, name) == 0) {
            out = static_cast<Column>(i);
            return true;
        }
    }
    return false;
}

} // namespace sim
