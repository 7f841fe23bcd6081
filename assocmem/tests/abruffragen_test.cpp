// The questions of a recall: what the neurons make of a picture against the recall itself,
// and the verdicts on answers of every form, right, wrong and unreadable.
#include "abrufanzeige.h"
#include "neuronet.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace assocmem {
namespace {

// Four clearly different pictures: a frame, a plus, an X and two blocks.
const char* const trainingPictures = "1 1 1 1  1 0 0 1  1 0 0 1  1 1 1 1\n"
                                     "0 1 1 0  1 1 1 1  1 1 1 1  0 1 1 0\n"
                                     "1 0 0 1  0 1 1 0  0 1 1 0  1 0 0 1\n"
                                     "1 1 0 0  1 1 0 0  0 0 1 1  0 0 1 1\n";

// The frame with four cells wrong, which two passes bring back: the first flips 1,2 2,1 3,4
// and 4,3, the second 4,3 again.
const char* const noisyFrame = "1 0 1 1  0 0 0 1  1 0 0 0  1 1 1 1";

muster probeFrom(const std::string& text) {
    muster probe(16);
    ScratchFile file(text);
    probe.set(file);
    return probe;
}

std::vector<int> valuesOf(const muster& m) {
    std::vector<int> values;
    for (int j = 0; j < m.size(); ++j) {
        values.push_back(m.value(j));
    }
    return values;
}

class AbrufFragen : public InScratchDirectory {
  protected:
    void SetUp() override {
        InScratchDirectory::SetUp();
        write("muster", trainingPictures);
        printed([&] { net.learn(); });
    }
    // The state after pass 0 of the probe, as the observer reports it.
    watch::verdict judged(const muster& probe, const watch::question& q, const std::string& answer,
                          bool giveAway = true) {
        abrufSchritt s{abrufSchritt::art::durchlauf};
        s.bild = &probe;
        return abrufUrteil(net, s, q, answer, giveAway);
    }
    neuronet net{16, 4};
};

// All at once and one at a time in the order of the cells.
TEST_F(AbrufFragen, TheNextStatesAndTheEndAreThoseOfTheRecall) {
    for (const abrufVariante variante : {abrufVariante::klassisch, abrufVariante::einzeln}) {
        net.aktualisierung(variante);
        for (const char* picture : {noisyFrame, "0 1 1 0  1 0 0 1  1 0 0 1  0 1 1 0",
                                    "1 1 1 1  0 0 0 0  1 1 1 1  0 0 0 0"}) {
            const std::string name =
                std::string(picture) + (variante == abrufVariante::einzeln ? ", einzeln" : "");
            const muster probe = probeFrom(picture);
            muster recalled = probe;
            const erinnerung recall = net.erinnere(recalled);
            const abrufAusgang end = abrufEnde(net, valuesOf(probe));
            EXPECT_EQ(end.bild, recall.bild) << name;
            EXPECT_EQ(end.durchlaeufe, recall.durchlauf) << name;
            // Pass after pass, the picture the recall was left with; one that found nothing
            // made one more pass after its last header.
            std::vector<int> state = valuesOf(probe);
            const int passes = recall.bild >= 0 ? recall.durchlauf : durchlaufGrenze;
            for (int pass = 0; pass < passes; ++pass) {
                state = naechsterZustand(net, state);
            }
            EXPECT_EQ(state, valuesOf(recalled)) << name;
        }
    }
}

struct Answer {
    const char* name;
    const char* line;
    watch::verdict::outcome result;
    const char* reason; // a part of the reason; empty: none asked for
};

void PrintTo(const Answer& a, std::ostream* os) {
    *os << a.name;
}

class AbrufKippen : public AbrufFragen, public testing::WithParamInterface<Answer> {};

TEST_P(AbrufKippen, JudgesTheCellsThatFlip) {
    const muster probe = probeFrom(noisyFrame);
    abrufSchritt s{abrufSchritt::art::durchlauf};
    s.bild = &probe;
    const std::vector<watch::question> asked = abrufZeilenFragen(net, s, watch::learning::guessing);
    ASSERT_EQ(asked.size(), 2U);
    const watch::verdict v = judged(probe, asked[1], GetParam().line);
    EXPECT_EQ(v.result, GetParam().result) << v.reason;
    EXPECT_NE(v.reason.find(GetParam().reason), std::string::npos) << v.reason;
}

using outcome = watch::verdict::outcome;

INSTANTIATE_TEST_SUITE_P(
    Answers, AbrufKippen,
    testing::Values(
        Answer{"AllFour", "1,2 2,1 3,4 4,3", outcome::right, ""},
        Answer{"AnyOrderAndTwice", "4,3 1,2 3,4 2,1 1,2", outcome::right, ""},
        Answer{"OneThatStays", "1,1", outcome::wrong,
               "1,1 gewaehlt, aber es kippen: 1,2 2,1 3,4 4,3. Zeile 1, Spalte 1: gewichtete "
               "Summe"},
        Answer{"OneMissing", "1,2 2,1 3,4", outcome::wrong, "Zeile 4, Spalte 3: gewichtete"},
        Answer{"None", "keine", outcome::wrong, "keine gewaehlt, aber es kippen: 1,2"},
        Answer{"RowBeyond", "5,1", outcome::unreadable, "Bitte die Zellen"},
        Answer{"ThreeNumbers", "1,2,3", outcome::unreadable, "Bitte die Zellen"},
        Answer{"Blank", "", outcome::unreadable, "Bitte die Zellen"},
        Answer{"NoneAndACell", "keine 1,1", outcome::unreadable, "Bitte die Zellen"}),
    testing::PrintToStringParamName());

TEST_F(AbrufFragen, WithSelbstAWrongAnswerNamesNoCellItLeftOut) {
    const muster probe = probeFrom(noisyFrame);
    abrufSchritt s{abrufSchritt::art::durchlauf};
    s.bild = &probe;
    const std::vector<watch::question> asked = abrufZeilenFragen(net, s, watch::learning::doing);
    // The learner makes the passes: no question about where they lead.
    ASSERT_EQ(asked.size(), 1U);
    const watch::verdict missing = judged(probe, asked[0], "1,2", false);
    EXPECT_EQ(missing.reason, "1,2 gewaehlt, aber es kippen noch mehr Zellen");
    const watch::verdict staying = judged(probe, asked[0], "1,2 1,1", false);
    EXPECT_EQ(staying.result, outcome::wrong);
    EXPECT_EQ(staying.reason.find("2,1"), std::string::npos) << staying.reason;
    EXPECT_NE(staying.reason.find("Zeile 1, Spalte 1"), std::string::npos) << staying.reason;
}

TEST_F(AbrufFragen, JudgesThePictureTheNetEndsAt) {
    const muster probe = probeFrom(noisyFrame);
    abrufSchritt s{abrufSchritt::art::durchlauf};
    s.bild = &probe;
    const watch::question bild = abrufZeilenFragen(net, s, watch::learning::guessing)[0];
    EXPECT_EQ(bild.kind, "Bild");
    EXPECT_EQ(judged(probe, bild, "1").result, outcome::right);
    EXPECT_EQ(judged(probe, bild, "3").reason,
              "Bild 3 gewaehlt, aber das Netz kommt nach 2 Durchlaeufen bei Bild 1 an, wohin "
              "die gewichteten Summen jeder Zelle es fuehren");
    EXPECT_EQ(judged(probe, bild, "keines").result, outcome::wrong);
    EXPECT_EQ(judged(probe, bild, "5").result, outcome::unreadable);
    // A picture the net swings away from ends at none.
    const muster swinging = probeFrom("1 1 1 1  0 0 0 0  1 1 1 1  0 0 0 0");
    ASSERT_EQ(abrufEnde(net, valuesOf(swinging)).bild, -1);
    EXPECT_EQ(judged(swinging, bild, "KEINES").result, outcome::right);
    EXPECT_EQ(judged(swinging, bild, "2").reason,
              "Bild 2 gewaehlt, aber das Netz findet keines: auch nach 99 Durchlaeufen ist es "
              "bei keinem gelernten Bild");
}

TEST_F(AbrufFragen, TheLastPassAndTheFoundPictureAskNothing) {
    const muster probe = probeFrom(noisyFrame);
    abrufSchritt last{abrufSchritt::art::durchlauf};
    last.bild = &probe;
    last.letzter = true;
    EXPECT_TRUE(abrufZeilenFragen(net, last, watch::learning::guessing).empty());
    abrufSchritt found{abrufSchritt::art::gefunden};
    found.gefunden = 0;
    EXPECT_TRUE(abrufZeilenFragen(net, found, watch::learning::guessing).empty());
    abrufSchritt later{abrufSchritt::art::durchlauf};
    later.bild = &probe;
    later.durchlauf = 1;
    // After the input only the cells are asked.
    ASSERT_EQ(abrufZeilenFragen(net, later, watch::learning::guessing).size(), 1U);
}

} // namespace
} // namespace assocmem
