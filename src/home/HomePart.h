#pragma once

namespace velmora {

class HomeController;

/// What the parts of the home share: the home that owns them, through which they reach the room on screen and one
/// another. A part lives as long as its home, and runs its routines on it.
class HomePart {
public:
    HomePart(const HomePart&) = delete;
    HomePart& operator=(const HomePart&) = delete;

protected:
    explicit HomePart(HomeController& home) : _home(home) {}
    ~HomePart() = default;

    HomeController& Home() const { return _home; }

private:
    HomeController& _home;
};

} // namespace velmora
