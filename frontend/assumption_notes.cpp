/*
 * Holds the explanatory text shown beside the assumption fields as fixed data, and flattens it
 * into rows for display. AssumptionNoteSections builds its table once, on the first call, and
 * hands every caller the same vector; AssumptionNoteLines reads that table on each call and copies
 * it into a fresh list of strings, so an edit to a heading or line here shows in both. The text is
 * literal: the defaults it quotes are not read from the assumptions, so a default changed
 * elsewhere leaves these notes as they are.
 */
#include "frontend/assumption_notes.h"

namespace kel {

// Returns a reference to a function-local static, so the reference stays valid for the rest of the
// program and is shared by all callers; every view inside points at a string literal, which lasts
// for the whole program too.
const std::vector<NoteSection>& AssumptionNoteSections() {
    // C++ runs this initialisation once, on the first call, even when threads call at the same
    // time. The order here is the order AssumptionNoteLines prints: sixteen sections, each a
    // heading and its lines.
    static const std::vector<NoteSection> sections = {
        {"SPEED ON ROAD (CAR/KEL/MAXI)",
         {"The average speed on ordinary roads between the origin and its nearest junction, "
          "and between the destination's junction and the destination.",
          "Where the two ends of a trip lie in different surroundings (one in the centre, "
          "one in the outskirts), the value is the average of the two.",
          "Centre streets are slow: crossings, traffic lights and parking traffic hold every "
          "vehicle back.",
          "In the outskirts the roads are freer and the average speed is higher.",
          "A car loses time at the start of a trip: it has to warm up and leave its parking "
          "place.",
          "A kel is unplugged from its charging cable and is ready to go at once.",
          "The kel's electric motor gives it a brisk acceleration from every stop.",
          "Its top speed on the road is at least 80 km/h, so it keeps up with the traffic.",
          "For these reasons the kel's road speed is set equal to the car's.",
          "The default of 40 km/h is a typical door-to-door average for urban roads.",
          "The maxi-kel stops on its way to pick up and set down passengers.",
          "Its stops lower its average speed below that of a kel or a car.",
          "The default of 30 km/h allows for those stops."}},
        {"SPEED ON RAIL (KEL/MAXI)",
         {"The average speed of kels and maxi-kels running on the rail network.",
          "The network is laid out as a mesh of lines about 5 km by 5 km.",
          "With a top speed of 150 km/h, the time spent accelerating and braking at the "
          "junctions brings the average down.",
          "Over such a mesh the average rail speed comes to about 122 km/h.",
          "The default of 120 km/h rounds this down slightly."}},
        {"SPEED ON HIGHWAY (CAR)",
         {"The average speed of a car on the highway part of its trip.",
          "It depends strongly on the time of day: queues in the rush hours, free flow at "
          "other times.",
          "At night top speeds may exceed the limit by 10-20%.",
          "The default of 50 km/h is a day-time average including congestion."}},
        {"JUNCTION DELAY",
         {"The time a kel loses at each junction of the rail network, in seconds.",
          "Junctions differ in size.",
          "Small junctions have no buffer section and cause little delay.",
          "Large junctions need a buffer section for accelerating and braking, and cost more "
          "time.",
          "The default of 25 seconds is an average over the junctions of the network."}},
        {"HIGHWAY/RAIL FACTOR",
         {"The ratio between the distance a car drives on the highway and the distance a kel "
          "runs on rail for the same trip.",
          "The highway network is coarser than the rail network, so a car uses the highway "
          "for only part of that distance.",
          "A value of 75 means that the car uses the highway for 75% of the distance the kel "
          "runs on rail.",
          "The rest of that distance the car drives on ordinary roads, at road speed.",
          "Only the car's travel time uses this factor."}},
        {"MAXI-KEL DETOUR FACTOR",
         {"The maxi-kel runs as a dial-a-bus on the roads: it collects and delivers several "
          "passengers on one run.",
          "It therefore drives further than the shortest road distance between origin and "
          "destination.",
          "The factor is its road distance as a percentage of the shortest road distance.",
          "100 means no detour at all; 150, the default, means half as far again.",
          "The detour adds to both the maxi-kel's road time and its energy use."}},
        {"MAXI-KEL FILL FACTOR",
         {"The average occupancy of a maxi-kel, as a percentage of its 10 seats.",
          "Because it runs on demand, the maxi-kel fills better than a bus on a fixed "
          "timetable.",
          "It can never be full all the time: it runs partly empty on its way to the first "
          "passenger and after the last.",
          "The default of 50% means 5 passengers on average.",
          "The energy per passenger is the vehicle's energy divided by this occupancy."}},
        {"KEL/CAR FILL FACTOR",
         {"The average occupancy of a car, and of a kel, as a percentage of 4 seats.",
          "Cars carry about 1.2 passengers in the rush hour and about 1.7 at other times.",
          "Kels are assumed to carry as many passengers as cars.",
          "Counting 4 seats, 30% means 1.2 passengers: the default describes rush-hour "
          "travel.",
          "A value of 42% would describe travel outside the rush hours.",
          "The energy per passenger is the vehicle's energy divided by this occupancy."}},
        {"KEL ENERGY CONSUMPTION ON ROAD",
         {"The distance a kel drives on the road on one litre of fuel equivalent, in km.",
          "A small electric kel uses little energy on the road.",
          "Its electric motors are far more efficient than a petrol engine.",
          "Energy is regained when the kel brakes.",
          "It uses no energy while standing still and has no cold start.",
          "What costs it energy is rolling resistance and air resistance.",
          "The default of 20 km per litre reflects these advantages."}},
        {"CAR ENERGY CONSUMPTION ON ROAD",
         {"The distance a car drives on the road on one litre of fuel, in km.",
          "Cold starts cost fuel, since most urban trips are short.",
          "The energy spent in accelerating is lost again in braking.",
          "Petrol engines are inefficient at the low loads of urban driving.",
          "Against this, a car is lighter per seat than a bus and has a smaller "
          "cross-section.",
          "The default of 12 km per litre is a typical urban figure."}},
        {"MAXI-KEL ENERGY CONSUMPTION ON ROAD",
         {"The maxi-kel is a kel apart from its size.",
          "Being larger and heavier, it uses more energy per km: the default is 10 km per "
          "litre."}},
        {"KEL ENERGY CONSUMPTION ON RAIL",
         {"The distance a kel runs on the rail network on one litre of fuel equivalent, in km.",
          "Smooth wheels on a smooth running surface give a very low rolling resistance.",
          "Power is taken straight from the power rails: no battery losses on the way.",
          "The system controls the speed, which avoids needless braking.",
          "The default of 30 km per litre reflects these gains over the road."}},
        {"CAR ENERGY CONSUMPTION ON HIGHWAY",
         {"The distance a car drives on the highway on one litre of fuel, in km.",
          "At constant speed a car is quite efficient, depending on its gearing.",
          "In traffic jams the efficiency falls sharply.",
          "The default of 15 km per litre is an average over free and congested traffic."}},
        {"MAXI-KEL ENERGY CONSUMPTION ON RAIL",
         {"The maxi-kel is a kel apart from its size.",
          "On rail it benefits in the same way as the kel: the default is 15 km per litre."}},
        {"KEL TRAIN (5) REDUCTION FACTOR",
         {"On the rail network kels can run close together as a train.",
          "Air resistance falls sharply for every kel behind the first.",
          "The value is the average energy per kel in a train of five at high speed, as a "
          "percentage of what a kel uses running alone.",
          "Wind tunnel figures for such trains give about 40; the default of 45 is slightly "
          "cautious."}},
        {"MAXI-KEL TRAIN (5) REDUCTION FACTOR",
         {"As for the kel, the maxi-kel saves energy running in a train of five.",
          "Its shape can come closer to the ideal, because it is not sold to private owners "
          "and need not please their taste.",
          "The default of 40 is therefore a little lower than the kel's."}},
    };
    return sections;
}

// Each heading and each line becomes one std::string copied out of its view, so the result owns
// its text. Counting the table above, the title and its empty row, 15 separators, 16 headings, 81
// lines of explanation and the two closing rows make 116 rows.
std::vector<std::string> AssumptionNoteLines() {
    // The title and its empty row come first; the first heading follows them directly, because the
    // separator below is skipped for it.
    std::vector<std::string> lines = {"ASSUMPTIONS:", ""};
    const std::vector<NoteSection>& sections = AssumptionNoteSections();
    for (std::size_t i = 0; i < sections.size(); ++i) {
        // An empty row goes before every section but the first, whose gap the title's empty row
        // already gives. For the first two sections that yields: title, empty, heading, its 13
        // lines, empty, second heading, its 5 lines.
        if (i > 0) lines.emplace_back();
        lines.emplace_back(sections[i].heading);
        // Each view is copied into a new std::string; the views themselves keep pointing into the
        // static table.
        for (std::string_view line : sections[i].lines) lines.emplace_back(line);
    }
    // These rows hold one space each, unlike the empty strings of the separators, so a comparison
    // with "" tells them apart. Both are added even when the table is empty, leaving just title,
    // empty row and these two.
    lines.emplace_back(" ");
    lines.emplace_back(" ");
    return lines;
}

}  // namespace kel
