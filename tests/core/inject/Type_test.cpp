/*
 * Checks the run-time description Type keeps of a class: its names, its identity, whether it can
 * be created, and which members it wants injected. The sample classes differ in one respect each,
 * such as being abstract or lacking a default constructor. Member lists are compared as short
 * strings built by Describe.
 */
#include "core/inject/Type.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Shop {

class IWallet {
public:
    virtual ~IWallet() = default;
    virtual int Coins() const = 0;
};

// Its one constructor needs an argument, so it cannot be created although it is not abstract.
class Till {
public:
    explicit Till(int aCoins) : coins(aCoins) {}
    int coins;
};

template <class T>
class Box {};

class Counter {
public:
    std::shared_ptr<IWallet> wallet;
    std::shared_ptr<IWallet> spare;
    std::shared_ptr<Counter> next;

    void Wallet(std::shared_ptr<IWallet> aWallet) { wallet = std::move(aWallet); }
    [[nodiscard]] std::shared_ptr<IWallet> Wallet() const { return wallet; }

    // Listed property first: fields still come first in the collected lists.
    static void InjectedMembers(Korvel::Inject::Members<Counter>& aMembers) {
        aMembers.Property(&Counter::Wallet, "main")
            .Field(&Counter::spare)
            .Field(&Counter::next, "x");
    }
};

// Has no table of its own; name lookup finds the one in Counter, which takes Members<Counter>.
class DerivedCounter : public Counter {};

class OwnCounter : public Counter {
public:
    std::shared_ptr<IWallet> own;
    // This table hides the base class's, so Counter's members would be lost without Inherit.
    static void InjectedMembers(Korvel::Inject::Members<OwnCounter>& aMembers) {
        aMembers.Field(&OwnCounter::own).Inherit<Counter>();
    }
};

}  // namespace Shop

namespace {

using Korvel::Inject::InjectedMember;
using Korvel::Inject::Type;

// Gives the short type name, a slash and the key, so the Wallet property becomes "IWallet/main".
// The type is the class pointed to, not the shared_ptr.
std::vector<std::string> Describe(const std::vector<InjectedMember>& aMembers) {
    std::vector<std::string> described;
    for (const InjectedMember& member : aMembers) {
        described.push_back(std::string(member.type->ShortName()) + "/" + member.mark.Key());
    }
    return described;
}

TEST(Type, NamesAreQualifiedAndShort) {
    EXPECT_EQ(Type::Of<Shop::IWallet>().Name(), "Shop::IWallet");
    EXPECT_EQ(Type::Of<Shop::IWallet>().ShortName(), "IWallet");
    // Shortening drops the qualifier of the outer name but leaves the one inside the template
    // argument.
    EXPECT_EQ(Type::Of<Shop::Box<Shop::IWallet>>().ShortName(), "Box<Shop::IWallet>");
    EXPECT_EQ(Type::Of<int>().ShortName(), "int");
}

TEST(Type, OneDescriptionPerClass) {
    // Addresses are compared, so an equal copy would not be enough.
    EXPECT_EQ(&Type::Of<Shop::Counter>(), &Type::Of<Shop::Counter>());
    EXPECT_NE(Type::Of<Shop::Counter>().Id(), Type::Of<Shop::DerivedCounter>().Id());
}

TEST(Type, CreatesOnlyWhatHasAParameterlessConstructor) {
    EXPECT_FALSE(Type::Of<Shop::IWallet>().CanCreate());
    // Creating what CanCreate refuses throws instead of returning null.
    EXPECT_THROW((void)Type::Of<Shop::IWallet>().Create(), std::exception);
    EXPECT_FALSE(Type::Of<Shop::Till>().CanCreate());
    ASSERT_TRUE(Type::Of<Shop::Counter>().CanCreate());
    EXPECT_NE(Type::Of<Shop::Counter>().Create(), nullptr);
}

TEST(Type, FieldsComeFirstThenPropertiesEachWithItsKey) {
    const auto& members = Type::Of<Shop::Counter>().Injected();
    EXPECT_EQ(Describe(members.fields), (std::vector<std::string>{"IWallet/", "Counter/x"}));
    EXPECT_EQ(Describe(members.properties), (std::vector<std::string>{"IWallet/main"}));
}

TEST(Type, BaseClassMembersAreFound) {
    const auto& inherited = Type::Of<Shop::DerivedCounter>().Injected();
    EXPECT_EQ(Describe(inherited.fields), (std::vector<std::string>{"IWallet/", "Counter/x"}));
    EXPECT_EQ(Describe(inherited.properties), (std::vector<std::string>{"IWallet/main"}));

    const auto& own = Type::Of<Shop::OwnCounter>().Injected();
    // The first entry is `own`; `spare` and `next` follow from Counter, in the order in which the
    // table lists them.
    EXPECT_EQ(Describe(own.fields),
              (std::vector<std::string>{"IWallet/", "IWallet/", "Counter/x"}));
    EXPECT_EQ(Describe(own.properties), (std::vector<std::string>{"IWallet/main"}));
}

// A missing InjectedMembers is not an error and gives two empty lists.
TEST(Type, AClassWithoutATableHasNoMembers) {
    const auto& members = Type::Of<Shop::IWallet>().Injected();
    EXPECT_TRUE(members.fields.empty());
    EXPECT_TRUE(members.properties.empty());
}

}  // namespace
