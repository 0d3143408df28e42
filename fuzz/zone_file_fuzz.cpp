// The zone file of a matrix run on arbitrary bytes: it is read whole or refused with the
// line it fails on, and what it reads holds to the file's rules.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>

#include "kel_trips/trip_line.h"
#include "kel_trips/zone_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const kel::trips::ZoneFile file = kel::trips::ReadZones(in);
    if (!file.error.empty()) {
        if (file.error.rfind("line ", 0) != 0 && file.error != "cannot be read") std::abort();
        return 0;
    }
    std::set<std::string> ids;
    for (const kel::trips::Zone& zone : file.zones) {
        if (zone.id.empty() || zone.id.size() > kel::trips::kMaxZoneIdLength) std::abort();
        if (zone.id.find(',') != std::string::npos) std::abort();
        if (!ids.insert(zone.id).second) std::abort();
        if (zone.point.x < 0 || zone.point.x > kel::trips::kMaxCoordinate) std::abort();
        if (zone.point.y < 0 || zone.point.y > kel::trips::kMaxCoordinate) std::abort();
    }
    return 0;
}
