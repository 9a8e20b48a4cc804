// The section records: the two sets of names of the ideal-section words and the
// polygon moments as one list.
#include "analysis/core/section_records.hpp"

#include <gtest/gtest.h>

TEST(SectionRecords, StiffnessNamesReachTheStateOneWords) {
    rec::BIEG b;
    // Words 1 to 17 in storage order under the names of the strain state (word 9,
    // PHI, has one name in both).
    float* const words[17] = {&b.AID,  &b.SXID,  &b.SYID, &b.YSID, &b.XSID, &b.TXID,
                              &b.TYID, &b.TXYID, &b.PHI,  &b.TXSH, &b.TYSH, &b.TXS,
                              &b.TYS,  &b.TXYS,  &b.TXZ,  &b.TYZ,  &b.TXYZ};
    float* const names[17] = {&b.EFL(),   &b.ESX(),   &b.ESY(),   &b.YS(),    &b.XS(),
                              &b.EIX(),   &b.EIY(),   &b.EIXY(),  &b.PHI,     &b.EIXSH(),
                              &b.EIYSH(), &b.SINTB(), &b.SINTE(), &b.SINTV(), &b.EIXST(),
                              &b.EIYST(), &b.T()};
    for (int i = 0; i < 17; ++i) {
        EXPECT_EQ(words[i], names[i]) << "word " << i + 1;
        EXPECT_EQ(words[i], reinterpret_cast<float*>(&b) + i) << "word " << i + 1;
    }
    b.EFL() = 3.0f;
    EXPECT_EQ(b.AID, 3.0f);
    const rec::BIEG& c = b;
    EXPECT_EQ(c.EFL(), 3.0f);
}

TEST(SectionRecords, MomentsAsOneList) {
    rec::QUER q;
    EXPECT_EQ(&q.real(1), &q.F);
    EXPECT_EQ(&q.real(12), &q.X2);
    EXPECT_EQ(&q.real(22), &q.Y6);
    EXPECT_EQ(&q.real(28), &q.X6);
    EXPECT_EQ(sizeof(rec::QUER), 28 * sizeof(float));
    EXPECT_THROW(q.real(29), InternalError);
    EXPECT_THROW(q.real(0), InternalError);
}
