#include "core/collections/ServiceLocator.h"
#include "support/TestEngine.h"

namespace velmora {
namespace {

struct Doorbell {
    int rings = 0;
};

Doorbell& TheDoorbell() {
    static Doorbell doorbell{.rings = 1};
    return doorbell;
}

struct NobodysService {};

} // namespace

PROVIDE_SERVICE(Doorbell, &TheDoorbell);

namespace {

TEST(ServiceLocator, AStandInTakesTheProvidedServicesPlaceUntilTheRunEnds) {
    EXPECT_EQ(&Locate<Doorbell>(), &TheDoorbell());
    // Lives on the stack, so its registration must end before the test does.
    Doorbell standIn{.rings = 7};
    ServiceLocator::StandIn(standIn);
    EXPECT_EQ(Locate<Doorbell>().rings, 7);
    test::Restart();
    EXPECT_EQ(&Locate<Doorbell>(), &TheDoorbell());
}

TEST(ServiceLocator, AServiceThatNobodyProvidesIsAnErrorNotANullOne) {
    EXPECT_THROW(Locate<NobodysService>(), std::logic_error);
}

} // namespace
} // namespace velmora
