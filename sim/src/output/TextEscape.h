// Text made safe for the formats the runner writes.
#ifndef SIM_OUTPUT_TEXTESCAPE_H
#define SIM_OUTPUT_TEXTESCAPE_H

#include <string>

namespace sim
{

// A JSON string literal, quotes included.
std::string jsonString(const std::string &s);
// A JSON number; null for a value that is not finite.
std::string jsonNumber(double v);
// Text for HTML element content and attribute values.
std::string htmlText(const std::string &s);

} // namespace sim

#endif
