#pragma once

namespace dayloom {

// The settings the road depends on, set by the window from the stored settings.
struct SessionOptions {
    int starthour = 0;
    bool deffont = true;
    bool spellchecking = true;
    bool showurls = true;
    bool dailydiarymenu = false;
    // The save prompt saves without asking; only when that save fails (its
    // message shown) is the prompt asked, so the changes may still be left.
    bool savewithoutasking = false;
    // The grid's width in pixels, which the weekly diary's title is padded to.
    int gridwidth = 800;
};

} // namespace dayloom
