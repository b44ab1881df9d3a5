/*
 * Checks trees in memory: how scalar text is read and written as typed values, how objects and
 * arrays store, replace and remove items, and how items that do not exist yet behave. A scalar
 * keeps its value as text, which the typed getters and setters convert. Indexing a container with
 * a missing key or position gives a pending item that compares equal to nullptr although the
 * pointer inside is set; reading a value from it or writing to it attaches a real item. Tests that
 * need a true null therefore look at get().
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/json/KorJSON.h"

namespace {

using namespace Korvel::Json;

KorJSONItemPtr Scalar(const char* aText) {
    return MakeItem<KorJSONData>(aText);
}

// Typed readings of scalar text ---------------------------------------------------------

struct ReadCase {
    const char* text;
    int asInt;
    float asFloat;
    bool asBool;
};

class TypedReadings : public ::testing::TestWithParam<ReadCase> {};

TEST_P(TypedReadings, MatchTheTextRules) {
    const auto item = Scalar(GetParam().text);
    EXPECT_EQ(item->AsInt(), GetParam().asInt);
    EXPECT_FLOAT_EQ(item->AsFloat(), GetParam().asFloat);
    // The expected double is taken from the float column, so the values in the table must be exact
    // in a float, as 1.5 and 2.5 are.
    EXPECT_DOUBLE_EQ(item->AsDouble(), static_cast<double>(GetParam().asFloat));
    EXPECT_EQ(item->AsBool(), GetParam().asBool);
}

// Text that does not fit the type reads as zero or false instead of failing. An int is not cut
// from a fraction, so 1.5 gives 0, and 2147483648 is one past the int range but still fine as a
// float. Floats accept a decimal comma, a trailing minus and a currency sign, but no exponent.
// Only the word true counts as true, whatever its case and the spaces around it; 12 does not.
INSTANTIATE_TEST_SUITE_P(
    Table, TypedReadings,
    ::testing::Values(ReadCase{"12", 12, 12, false}, ReadCase{" -7 ", -7, -7, false},
                      ReadCase{"+3", 3, 3, false}, ReadCase{"1.5", 0, 1.5f, false},
                      ReadCase{"1,5", 0, 1.5f, false}, ReadCase{"2.5-", 0, -2.5f, false},
                      ReadCase{"$4", 0, 4, false}, ReadCase{"1e3", 0, 0, false},
                      ReadCase{"2147483648", 0, 2147483648.0f, false}, ReadCase{"true", 0, 0, true},
                      ReadCase{" TRUE ", 0, 0, true}, ReadCase{"False", 0, 0, false},
                      ReadCase{"yes", 0, 0, false}, ReadCase{"", 0, 0, false}));

TEST(KorJSONItem, TypedSettersWriteTheirTextForms) {
    // One item is reused throughout, so each setter must replace the whole text the previous one
    // left.
    const auto item = Scalar("");
    item->AsInt(-42);
    EXPECT_EQ(item->Value(), "-42");
    item->AsFloat(1.5f);
    EXPECT_EQ(item->Value(), "1.5");
    item->AsFloat(0.1f);
    EXPECT_EQ(item->Value(), "0.1");
    item->AsFloat(1e-05f);
    EXPECT_EQ(item->Value(), "0.00001");
    EXPECT_EQ(item->AsFloat(), 1e-05f);  // plain digits read back; an exponent would not
    item->AsDouble(0.1);
    EXPECT_EQ(item->Value(), "0.1");
    item->AsBool(true);
    EXPECT_EQ(item->Value(), "True");
    item->AsVector3({1, -2.5f, 3});
    EXPECT_EQ(item->Value(), "1 -2.5 3");
    // The text order is x y z w, so the 4 given first to the constructor is written last.
    item->AsQuaternion(glm::quat(4, 1, 2, 3));  // w, x, y, z
    EXPECT_EQ(item->Value(), "1 2 3 4");
    // 0.5 * 255 is 127.5, which rounds up to 128, or 80 in hex.
    item->AsColor({1, 0.5f, 0, 1});
    EXPECT_EQ(item->Value(), "FF8000FF");
}

TEST(KorJSONItem, VectorsNeedEnoughParts) {
    EXPECT_EQ(Scalar("1 2")->AsVector2(), glm::vec2(1, 2));
    // Too few parts give the whole fallback value, not the parts that were there: 1 alone does not
    // become (1, 0).
    EXPECT_EQ(Scalar("1")->AsVector2(), glm::vec2(0, 0));
    // The comma belongs to the number, so parts are separated by spaces only.
    EXPECT_EQ(Scalar("1,5 2 3")->AsVector3(), glm::vec3(1.5f, 2, 3));
    EXPECT_EQ(Scalar("1 2")->AsVector3(), glm::vec3(0));
    // With enough parts, one that is no number reads as 0 and the others keep their values.
    EXPECT_EQ(Scalar("1 x 3")->AsVector3(), glm::vec3(1, 0, 3));
    const glm::quat q = Scalar("1 2 3 4")->AsQuaternion();
    EXPECT_EQ(q, glm::quat(4, 1, 2, 3));
    // The fallback is the identity rotation, not four zeros, which would be no rotation at all.
    EXPECT_EQ(Scalar("1 2 3")->AsQuaternion(), glm::quat(1, 0, 0, 0));
}

TEST(KorJSONItem, WrittenColourReadsBackAsItself) {
    // Channels are multiples of 1/255, so eight bits hold them without loss: 128 is hex 80 and 64
    // is hex 40.
    const glm::vec4 colour(1.0f, 128 / 255.0f, 0, 64 / 255.0f);
    const auto item = Scalar("");
    item->AsColor(colour);
    EXPECT_EQ(item->Value(), "FF800040");
    const glm::vec4 back = item->AsColor();
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(back[i], colour[i]);
    }
    // Six digits leave alpha at 1, and a leading # is allowed. Four plain numbers are read as
    // well, while text in neither form gives zero in all channels, alpha included.
    EXPECT_EQ(Scalar("#00FF00")->AsColor(), glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(Scalar("0.5 0.25 1 1")->AsColor(), glm::vec4(0.5f, 0.25f, 1, 1));
    EXPECT_EQ(Scalar("red")->AsColor(), glm::vec4(0));
}

// Objects, arrays and pending items ------------------------------------------------------

TEST(KorJSONObject, IndexersAddReplaceAndKeepOrder) {
    auto object = MakeItem<KorJSONObject>();
    object->Add("b", "1");
    object->Add("a", "2");
    // Replacing keeps the member's position, so b stays ahead of a.
    object->Set("b", Scalar("3"));
    EXPECT_EQ(object->ToString(), R"({ "b": 3, "a": 2 })");
    EXPECT_EQ(object[1]->Key(), "a");
    // Setting by position changes the item but not the name stored there; the new item takes over
    // the key b.
    object->Set(0, Scalar("4"));
    EXPECT_EQ(object["b"]->Value(), "4");
    EXPECT_EQ(object["b"]->Key(), "b");
    object->Set(5, Scalar("9"));  // out of range: ignored
    EXPECT_EQ(object->NumChildren(), 2);
    EXPECT_EQ(object->Remove("b")->Value(), "4");
    EXPECT_EQ(object->Remove("b").get(), nullptr);
    EXPECT_EQ(object->ToString(), R"({ "a": 2 })");
}

TEST(KorJSONObject, ManyMembersStayFindableAfterRemovals) {
    auto object = MakeItem<KorJSONObject>();
    for (int i = 0; i < 100; ++i) {
        object->Add("k" + std::to_string(i), std::to_string(i));
    }
    // One removal by name and one by position leave 98 of 100 and shift the later members down, so
    // k1 comes to the front. Lookup by name must follow that shift, or k99 would be searched for
    // at its old position.
    object->Remove("k10");
    object->Remove(0);
    EXPECT_EQ(object->NumChildren(), 98);
    EXPECT_EQ(object["k99"]->AsInt(), 99);
    EXPECT_EQ(object[0]->Key(), "k1");
    EXPECT_FALSE(object->AsObject()->ContainsKey("k10"));
    // The name is still present, so this replaces the item and the count stays at 98.
    object->Add("k50", "x");
    EXPECT_EQ(object->NumChildren(), 98);
    EXPECT_EQ(object["k50"]->Value(), "x");
}

// A stored name replaces the member of that name in its place, whether names are held in
// place or in a block, searched for linearly or through the index of a large object, and
// even when the name given views a member of the object itself.
TEST(KorJSONObject, StoringAnExistingNameReplacesInPlace) {
    for (const std::size_t count : {std::size_t{4}, std::size_t{30}}) {
        for (const char* prefix : {"k", "a name longer than fifteen bytes "}) {
            auto object = MakeItem<KorJSONObject>();
            for (std::size_t i = 0; i < count; ++i) {
                object->Add(prefix + std::to_string(i), std::to_string(i));
            }
            const std::string middle = prefix + std::to_string(count / 2);
            object->Set(middle, Scalar("new"));
            // The key views the first member's own name, and the object is full.
            const std::string_view firstName = object->AsObject()->Members()[0].name;
            // The view points into storage this call may change, so the call must be done with the
            // name before it touches those bytes. Afterwards the test compares with rebuilt
            // strings and fetches Members() again instead of using views taken earlier.
            object->Set(firstName, Scalar("first"));
            const auto members = object->AsObject()->Members();
            ASSERT_EQ(members.size(), count) << prefix << count;
            EXPECT_EQ(members[count / 2].name, middle);
            EXPECT_EQ(members[count / 2].item->Value(), "new");
            EXPECT_EQ(members[count / 2].item->Key(), middle);
            EXPECT_EQ(members[0].name, prefix + std::string("0"));
            EXPECT_EQ(members[0].item->Value(), "first");
            EXPECT_EQ(members[0].item->Key(), prefix + std::string("0"));
            EXPECT_EQ(object[middle]->Value(), "new");
            // A name that is not there yet is appended, so it lands at index count, behind the
            // members already checked.
            object->Add(prefix + std::string("x"), "added");
            EXPECT_EQ(object->NumChildren(), static_cast<int>(count) + 1);
            EXPECT_EQ(object[count]->Key(), prefix + std::string("x"));
        }
    }
}

TEST(KorJSONArray, IndexersReplaceInRangeAndAppendOtherwise) {
    auto array = MakeItem<KorJSONArray>();
    array->Add(Scalar("a"));
    array->Add("ignored", Scalar("b"));
    array->Set(0, Scalar("c"));
    // Position 7 is past the end, so d is appended without filling the gap. A key means nothing
    // for a place in an array, so the next line appends as well.
    array->Set(7, Scalar("d"));
    array->Set("key", Scalar("e"));
    EXPECT_EQ(array->ToString(), R"([ "c", "b", "d", "e" ])");
    EXPECT_EQ(array["b"], nullptr);  // by key: always pending
    EXPECT_EQ(array[9], nullptr);
    EXPECT_EQ(array->Remove(1)->Value(), "b");
    EXPECT_EQ(array->Remove(9).get(), nullptr);
    // After b is gone the array is c, d, e, so index 1 is d. Removing by item compares identity
    // and hands the same item back.
    const auto d = array[1];
    EXPECT_EQ(array->Remove(d).get(), d.get());
    EXPECT_EQ(array->NumChildren(), 2);
}

TEST(KorJSONArray, RemoveByKeyTakesFirstElementWithThatKey) {
    auto array = MakeItem<KorJSONArray>();
    auto first = Scalar("1");
    // An item in an array can carry a key although the array's text does not show it. Two equal
    // keys are allowed here, and removal takes the earlier element and leaves the other.
    first->SetKey("x");
    auto second = Scalar("2");
    second->SetKey("x");
    array->Add(first);
    array->Add(second);
    EXPECT_EQ(array->Remove("x").get(), first.get());
    EXPECT_EQ(array->Remove("y").get(), nullptr);
    EXPECT_EQ(array->NumChildren(), 1);
}

TEST(KorJSONFactory, ComparesEqualToNoneAndPrintsItsName) {
    auto object = MakeItem<KorJSONObject>();
    const auto pending = object["missing"];
    // get() shows that there is an object behind the pointer, while the comparison and the bool
    // test treat it as none. Code that must tell a pending item from a true null has to use get().
    ASSERT_NE(pending.get(), nullptr);
    EXPECT_TRUE(pending == nullptr);
    EXPECT_FALSE(pending);
    EXPECT_TRUE(pending->Equals(nullptr));
    EXPECT_EQ(pending->ToString(), "KorJSONFactory");
    EXPECT_EQ(pending->Export(), "");
    EXPECT_EQ(object->NumChildren(), 0);  // looking does not attach
}

// What each way of touching a missing member attaches to the object.
struct AttachCase {
    const char* name;
    void (*touch)(const KorJSONItemPtr& aPending);
    const char* text;
};

class PendingAttaches : public ::testing::TestWithParam<AttachCase> {};

TEST_P(PendingAttaches, GivesTheseMembers) {
    auto object = MakeItem<KorJSONObject>();
    // Each case starts from an empty object, so the text shows just what the one touch attached.
    GetParam().touch(object["m"]);
    EXPECT_EQ(object->ToString(), GetParam().text);
}

// Reading attaches the default of the type asked for: an empty text, 0, False, or an empty
// container. Writing attaches the value itself. Add or Set decides the kind of container by its
// arguments, a name making an object and an index or a lone item an array; index 3 on the new
// array still lands at position 0. In a nested chain the write at the end also attaches the levels
// above it, so x and m appear together with y.
INSTANTIATE_TEST_SUITE_P(
    Table, PendingAttaches,
    ::testing::Values(
        AttachCase{"ReadValue", [](const KorJSONItemPtr& p) { EXPECT_EQ(p->Value(), ""); },
                   R"({ "m": "" })"},
        AttachCase{"ReadInt", [](const KorJSONItemPtr& p) { EXPECT_EQ(p->AsInt(), 0); },
                   R"({ "m": 0 })"},
        AttachCase{"ReadFloat", [](const KorJSONItemPtr& p) { EXPECT_EQ(p->AsFloat(), 0); },
                   R"({ "m": 0 })"},
        AttachCase{"ReadBool", [](const KorJSONItemPtr& p) { EXPECT_FALSE(p->AsBool()); },
                   R"({ "m": "False" })"},
        AttachCase{"ReadVector", [](const KorJSONItemPtr& p) { (void)p->AsVector2(); },
                   R"({ "m": "" })"},
        AttachCase{"ReadArray", [](const KorJSONItemPtr& p) { EXPECT_NE(p->AsArray(), nullptr); },
                   R"({ "m": [  ] })"},
        AttachCase{"ReadObject", [](const KorJSONItemPtr& p) { EXPECT_NE(p->AsObject(), nullptr); },
                   R"({ "m": {  } })"},
        AttachCase{"WriteValue", [](const KorJSONItemPtr& p) { p->Value("v"); }, R"({ "m": "v" })"},
        AttachCase{"WriteInt", [](const KorJSONItemPtr& p) { p->AsInt(5); }, R"({ "m": 5 })"},
        AttachCase{"AddItem", [](const KorJSONItemPtr& p) { p->Add(Scalar("1")); },
                   R"({ "m": [ 1 ] })"},
        AttachCase{"AddMember", [](const KorJSONItemPtr& p) { p->Add("k", Scalar("1")); },
                   R"({ "m": { "k": 1 } })"},
        AttachCase{"SetByKey", [](const KorJSONItemPtr& p) { p->Set("k", Scalar("1")); },
                   R"({ "m": { "k": 1 } })"},
        AttachCase{"SetByIndex", [](const KorJSONItemPtr& p) { p->Set(3, Scalar("1")); },
                   R"({ "m": [ 1 ] })"},
        AttachCase{"NestedPending", [](const KorJSONItemPtr& p) { p["x"]["y"]->AsInt(2); },
                   R"({ "m": { "x": { "y": 2 } } })"},
        AttachCase{"NestedByIndex", [](const KorJSONItemPtr& p) { p[0]->Value("a"); },
                   R"({ "m": [ "a" ] })"},
        AttachCase{"OnlyFirstWriteAttaches",
                   [](const KorJSONItemPtr& p) {
                       p->AsInt(1);
                       // The pending item has done its work with the first write, so this one
                       // changes nothing in the object. To change the value again, the member must
                       // be fetched anew from the object.
                       p->AsInt(2);
                   },
                   R"({ "m": 1 })"}),
    [](const auto& aInfo) { return aInfo.param.name; });

TEST(KorJSONFactory, MissingArrayElementAttachesAtTheEnd) {
    auto array = MakeItem<KorJSONArray>();
    // The index asked for is not kept: the element goes to position 0 and the array is not padded
    // up to 4.
    array[4]->AsInt(7);
    EXPECT_EQ(array->ToString(), "[ 7 ]");
}

TEST(KorJSONFactory, MissingObjectPositionAttachesUnderGeneratedKey) {
    auto object = MakeItem<KorJSONObject>();
    // A position gives no name to store the member under, so a key of 36 characters is made up for
    // it.
    object[0]->AsInt(7);
    ASSERT_EQ(object->NumChildren(), 1);
    EXPECT_EQ(object[0]->Key().size(), 36u);
}

TEST(KorJSONItem, EqualityIsIdentity) {
    const auto a = Scalar("1");
    const auto b = Scalar("1");
    // Both scalars hold the same text, yet an item equals only itself. The comparison of smart
    // pointers and the hash code follow the same rule, so values have to be compared through
    // Value().
    EXPECT_TRUE(a->Equals(a.get()));
    EXPECT_FALSE(a->Equals(b.get()));
    EXPECT_FALSE(a == b);
    EXPECT_NE(a->GetHashCode(), b->GetHashCode());
}

TEST(KorJSONItem, SharedItemLivesInTwoParents) {
    auto shared = Scalar("s");
    auto first = MakeItem<KorJSONArray>();
    auto second = MakeItem<KorJSONObject>();
    first->Add(shared);
    second->Add("k", shared);
    // Dropping the first parent gives up only its own reference to the shared item; the object
    // still holds one.
    first = nullptr;
    EXPECT_EQ(second["k"]->Value(), "s");
}

TEST(KorJSONItem, ScalarsHaveNoChildren) {
    const auto item = Scalar("1");
    EXPECT_FALSE(item->HasChildren());
    EXPECT_EQ(item->NumChildren(), 0);
    EXPECT_TRUE(item->Children().empty());
    // Unlike a container, a scalar gives a true null here and not a pending item, so there is
    // nothing to write through.
    EXPECT_EQ(item["a"].get(), nullptr);
    EXPECT_EQ(item[0].get(), nullptr);
    EXPECT_EQ(item->AsObject(), nullptr);
    item->Add("a", Scalar("2"));  // ignored by a scalar
    EXPECT_EQ(item->ToString(), "1");
}

// Queries ---------------------------------------------------------------------------------

TEST(KorJSONQuery, WalksMembersAndIndexes) {
    const auto root = KorJSON::Parse(R"({"content": {"names": ["Ann", "Bob"]}})");
    ASSERT_NE(root, nullptr);
    // Parts are split at dots; a number picks an array element by position, counted from 0.
    EXPECT_EQ(root->Query("content.names.0")->Value(), "Ann");
    EXPECT_EQ(root->Query("content.names.1")->Value(), "Bob");
    EXPECT_TRUE(root->QueryCheck("content.names"));
    EXPECT_FALSE(root->QueryCheck("content.names.2"));
    EXPECT_FALSE(root->QueryCheck("content.other.0"));
    // A missing step ends the query with a true null. Unlike chained indexers, queries attach
    // nothing, which the unchanged text below confirms.
    EXPECT_EQ(root->Query("content.missing.deeper").get(), nullptr);
    EXPECT_EQ(root->ToString(), R"({ "content": { "names": [ "Ann", "Bob" ] } })");
}

}  // namespace
