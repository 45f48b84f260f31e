// Base64, for pictures embedded in the report as data URIs.
#ifndef SIM_REPORT_BASE64_H
#define SIM_REPORT_BASE64_H

#include <string>

namespace sim
{

std::string base64(const std::string &bytes);

} // namespace sim

#endif
