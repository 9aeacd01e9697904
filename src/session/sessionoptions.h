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
    // A new week's Weekly Diary offers the unfinished tasks of the last week saved.
    bool bringforwardtasks = true;
    // Hour labels from 0 to 23 (the labels only: the files are the same).
    bool clock24 = false;
    // Headings and pre-filled items in the program's language (LayoutOptions::translated);
    // off for a page another program reads (dayloom-cli show --tsv).
    bool translatedLayout = true;
};

} // namespace dayloom
