#pragma once

class QGroupBox;

// Moves a radio group's items down, keeping their spacing, so that the first starts below the
// group's title and frame as the current style draws them rather than on them.
void PlaceItemsBelowTitle(QGroupBox& group);
