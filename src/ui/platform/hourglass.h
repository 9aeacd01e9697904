#pragma once

namespace dayloom {

// The busy pointer, counted: every On needs its Off before the normal pointer
// comes back, so nested busy stretches do not end each other's hourglass.
// One instance lives for the whole run (THourglass::instance()).
class THourglass final {
public:
    THourglass() = default;
    ~THourglass() { ForceOff(); }
    THourglass(const THourglass &) = delete;
    THourglass &operator=(const THourglass &) = delete;

    static THourglass &instance();

    void On();
    // Not below 0; the normal pointer returns when the count reaches 0.
    void Off();
    void ForceOff();
    int Count() const { return m_count; }

    // On for the life of the object: `THourglass::Busy busy;` around a slow step.
    class Busy final {
    public:
        explicit Busy(THourglass &hourglass = THourglass::instance()) : m_hourglass(hourglass) { m_hourglass.On(); }
        ~Busy() { m_hourglass.Off(); }
        Busy(const Busy &) = delete;
        Busy &operator=(const Busy &) = delete;

    private:
        THourglass &m_hourglass;
    };

private:
    int m_count = 0;
    bool m_shown = false;
};

} // namespace dayloom
