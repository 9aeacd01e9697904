#pragma once

class QLabel;
class QString;

namespace dayloom {

// Shows a message in a status label and hands it to the screen reader. Qt 6.4
// has no announcement event of its own: the label's accessible name follows
// its text and every message is sent as a name change, the same message twice
// too ("Saved", then "Saved" again), so the reader speaks what the eye sees.
void announce(QLabel *label, const QString &text);

} // namespace dayloom
