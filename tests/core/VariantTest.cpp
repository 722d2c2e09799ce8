// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "core/LibDocument.h"

namespace quorvane {
namespace {

using namespace quorvane::testing;

constexpr std::size_t SmallLib = 600;

struct RowCase {
    std::uint16_t model;
    std::uint8_t digit;
    int variant;
    TCurrentVariant values;
};

// Written out from the device documentation rather than taken from
// VariantTable, so a wrong figure in the table shows here.
const RowCase Rows[] = {
    {Model6, '1', 1, {0x17C525, 32, 272 * 32, 1}},
    {Model6, '2', 2, {0x182725, 32, 316 * 32, 0}},
    {Model6, '3', 3, {0x186625, 32, 319 * 32, 0}},
    {Model8, '3', 5, {0x17ED25, 32, 284 * 32, 2}},
    {Model8, '4', 6, {0x184D25, 32, 328 * 32, 0}},
    {Model8, '5', 7, {0x187F25, 32, 331 * 32, 0}},
    {Model10, '1', 10, {0x35D25, 32, 329 * 32, 0}},
    {Model10, '2', 11, {0x35D25, 32, 330 * 32, 0}},
    {Model12, '6', 15, {0x73E325, 48, 436 * 48, 3}},
    {Model12, '7', 16, {0x7547A5, 48, 480 * 48, 0}},
    {Model12, '8', 17, {0x7547A5, 48, 480 * 48, 0}},
};

TEST(VariantTest, EachModelAndDigitChoosesItsRow) {
    for (const RowCase& c : Rows) {
        TLibDocument doc;
        doc.File.Assign(MakeBytes(SmallLib, c.model, c.digit));
        EXPECT_EQ(IdentifyVariant(doc), TIdentifyResult::Supported) << c.variant;
        EXPECT_EQ(doc.ModelCode, c.model);
        EXPECT_EQ(doc.VariantNumber, c.variant);
        EXPECT_EQ(doc.VersionByte, c.digit);
        EXPECT_EQ(doc.CurrentVariant, c.values) << "variant " << c.variant;
    }
}

TEST(VariantTest, TheDigitIsReadAtTheModelsOwnOffset) {
    // Each library carries a different digit at every candidate offset; only
    // the model's own offset may count.
    struct Case { std::uint16_t model; int variant; };
    for (const Case c : {Case{Model6, 2}, Case{Model8, 6}, Case{Model10, 11}, Case{Model12, 16}}) {
        Bytes bytes = MakeBytes(SmallLib, c.model);
        for (int at = 36; at <= 39; ++at) bytes[at] = '9';
        bytes[VersionDigitOffset(c.model)] = VariantTable[c.variant]->VersionDigit;
        TLibDocument doc;
        doc.File.Assign(bytes);
        IdentifyVariant(doc);
        EXPECT_EQ(doc.VariantNumber, c.variant) << std::hex << c.model;
    }
    EXPECT_EQ(VersionDigitOffset(Model6), 36);
    EXPECT_EQ(VersionDigitOffset(Model8), 38);
    EXPECT_EQ(VersionDigitOffset(Model10), 37);
    EXPECT_EQ(VersionDigitOffset(Model12), 39);
}

TEST(VariantTest, RefusesEveryOtherModelCodeAndKeepsTheValuesInForce) {
    TLibDocument doc;
    doc.File.Assign(MakeBytes(SmallLib, Model6, '1'));
    ASSERT_EQ(IdentifyVariant(doc), TIdentifyResult::Supported);
    const TCurrentVariant row1 = doc.CurrentVariant;

    for (std::uint16_t code : {0x3600, 0x2036, 0x3031, 0x3231, 0xB620, 0x36A0, 0x0000, 0x3120, 0x3131}) {
        doc.File.Assign(MakeBytes(SmallLib, code, '2'));
        doc.File.LibBytes[36] = '2';
        EXPECT_EQ(IdentifyVariant(doc), TIdentifyResult::Refused) << std::hex << code;
        EXPECT_EQ(doc.ModelCode, code);
        EXPECT_EQ(doc.CurrentVariant, row1);
        EXPECT_EQ(doc.VariantNumber, 0);
    }
    // Every supported code and no other, over all 65536.
    int supported = 0;
    for (int code = 0; code <= 0xFFFF; ++code) supported += IsSupportedModel(std::uint16_t(code));
    EXPECT_EQ(supported, 4);
}

TEST(VariantTest, ADigitWithoutARowKeepsTheValuesInForce) {
    TLibDocument doc;
    // First library of the process: model "12" with digit "5" chooses nothing.
    doc.File.Assign(MakeBytes(SmallLib, Model12, '5'));
    EXPECT_EQ(IdentifyVariant(doc), TIdentifyResult::Supported);
    EXPECT_EQ(doc.CurrentVariant, TCurrentVariant{});
    EXPECT_EQ(doc.VariantNumber, 0);

    doc.File.Assign(MakeBytes(SmallLib, Model6, '1'));
    IdentifyVariant(doc);
    const TCurrentVariant row1 = doc.CurrentVariant;
    ASSERT_EQ(row1.TextBase, 0x17C525);

    // Digits the model does not know, including ones other models know.
    struct Case { std::uint16_t model; std::uint8_t digit; };
    for (const Case c : {Case{Model10, '9'}, Case{Model8, '1'}, Case{Model8, '2'}, Case{Model6, '4'},
                         Case{Model12, '1'}, Case{Model10, 0x00}, Case{Model6, 0xB1}}) {
        doc.File.Assign(MakeBytes(SmallLib, c.model, c.digit));
        EXPECT_EQ(IdentifyVariant(doc), TIdentifyResult::Supported);
        EXPECT_EQ(doc.ModelCode, c.model);
        EXPECT_EQ(doc.VariantNumber, 0) << std::hex << c.model << " " << int(c.digit);
        EXPECT_EQ(doc.VersionByte, c.digit);
        EXPECT_EQ(doc.CurrentVariant, row1);
    }
}

TEST(VariantTest, TooShortLibrariesAreNeverReadPastTheirEnd) {
    TLibDocument doc;
    doc.File.Assign(MakeBytes(SmallLib, Model8, '4'));
    IdentifyVariant(doc);
    const TCurrentVariant row6 = doc.CurrentVariant;

    // Without bytes 27-28 the library is refused.
    for (std::size_t size : {0, 1, 27, 28}) {
        Bytes bytes(size, 0x36);
        doc.File.Assign(bytes);
        doc.File.LibBytes[size] = 0x20;  // a spare byte that would complete "6 "
        EXPECT_EQ(IdentifyVariant(doc), TIdentifyResult::Refused) << size;
        EXPECT_EQ(doc.ModelCode, 0);
        EXPECT_EQ(doc.CurrentVariant, row6);
    }
    // A supported model too short for its digit has no row; the spare byte
    // at the digit's place is not taken for a digit.
    struct Case { std::uint16_t model; std::size_t size; };
    for (const Case c : {Case{Model6, 29}, Case{Model6, 36}, Case{Model8, 38}, Case{Model10, 37}, Case{Model12, 39}}) {
        doc.File.Assign(MakeBytes(c.size, c.model));
        doc.File.LibBytes[c.size] = '1';
        EXPECT_EQ(IdentifyVariant(doc), TIdentifyResult::Supported);
        EXPECT_EQ(doc.ModelCode, c.model);
        EXPECT_FALSE(doc.VersionByte.has_value()) << c.size;
        EXPECT_EQ(doc.CurrentVariant, row6);
    }
    // One byte longer and the digit counts.
    doc.File.Assign(MakeBytes(40, Model12, '6'));
    IdentifyVariant(doc);
    EXPECT_EQ(doc.VariantNumber, 15);
}

TEST(VariantTest, ARefusedLoadEmptiesTheImageCount) {
    Bytes bytes = MakeBytes(SmallLib, Model6, '1');
    PutHeader(bytes, 549, Marker16Bit, 1, 1);
    TLibDocument doc = DocumentOf(bytes);
    ASSERT_EQ(doc.ImageCount, 1);
    const TImageEntry first = doc.ImageTable[1];

    doc.File.Assign(MakeBytes(SmallLib, 0x3621, '1'));
    EXPECT_EQ(Interpret(doc), TIdentifyResult::Refused);
    EXPECT_EQ(doc.ImageCount, 0);
    EXPECT_EQ(doc.ModelCode, 0x3621);
    EXPECT_EQ(doc.ImageTable[1], first);  // entries are not cleared, only unused
}

}  // namespace
}  // namespace quorvane
