#pragma once

// The table's heaviest frame, for measuring. It needs a Client, but no server.
namespace darov {

class Driver;

/// Opens the table with five players in the middle of a three-card hand.
void openCrowdedTable(Driver& drive);

/// Empties the pot and has the five throw the whole pool of 1,000 chips into it. They are in the air for 0.6 s.
void throwEveryChip();

}  // namespace darov
