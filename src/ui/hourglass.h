#pragma once

namespace dayloom {

// The busy pointer, nesting: every On needs its Off before the normal pointer comes back.
class THourglass final {
public:
    THourglass() = default;
    ~THourglass() { ForceOff(); }
    THourglass(const THourglass &) = delete;
    THourglass &operator=(const THourglass &) = delete;

    void On();
    // One less; at 0 (and never below) the normal pointer is back.
    void Off();
    void ForceOff();
    int Count() const { return m_count; }

private:
    int m_count = 0;
};

// The one hourglass of the program.
THourglass &hourglass();

// On for the life of the object (or until off()).
class Hourglass final {
public:
    Hourglass() { hourglass().On(); }
    ~Hourglass() { off(); }
    Hourglass(const Hourglass &) = delete;
    Hourglass &operator=(const Hourglass &) = delete;
    void off()
    {
        if (m_on) {
            m_on = false;
            hourglass().Off();
        }
    }

private:
    bool m_on = true;
};

} // namespace dayloom
