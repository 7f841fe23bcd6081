#include "neuronet.h"

#include "test_support.h"

#include <string>

namespace assocmem {
namespace {

// Four clearly different pictures: a frame, a plus, an X and two blocks.
const char* const trainingPictures = "1 1 1 1  1 0 0 1  1 0 0 1  1 1 1 1\n"
                                     "0 1 1 0  1 1 1 1  1 1 1 1  0 1 1 0\n"
                                     "1 0 0 1  0 1 1 0  0 1 1 0  1 0 0 1\n"
                                     "1 1 0 0  1 1 0 0  0 0 1 1  0 0 1 1\n";

int bipolar(const char* pictures, int pattern, int cell) {
    int bits[64];
    int n = 0;
    for (const char* c = pictures; *c != '\0'; ++c) {
        if (*c == '0' || *c == '1') {
            bits[n++] = *c - '0';
        }
    }
    return 2 * bits[16 * pattern + cell] - 1;
}

muster probeFrom(const std::string& text) {
    muster probe(16);
    ScratchFile file(text);
    probe.set(file);
    return probe;
}

// Each test runs in a fresh empty directory, since the network opens "muster" there.
class Neuronet : public InScratchDirectory {};

TEST_F(Neuronet, StartsWithZeroWeightsAndZeroPatternsOfTheNeuronCount) {
    neuronet net(16, 4);
    ASSERT_TRUE(net.usable());
    for (int j = 0; j < 16; ++j) {
        ASSERT_EQ(net.neuronAt(j).size(), 16);
        for (int k = 0; k < 16; ++k) {
            EXPECT_EQ(net.neuronAt(j).weight(k), 0);
        }
    }
    for (int p = 0; p < 4; ++p) {
        ASSERT_EQ(net.patternAt(p).size(), 16);
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(net.patternAt(p).value(i), 0);
        }
    }
}

TEST_F(Neuronet, LearnShowsThePicturesAndSumsTheHebbianShares) {
    write("muster", trainingPictures);
    neuronet net(16, 4);
    const std::string out = printed([&] { net.learn(); });
    EXPECT_EQ(out.rfind("Lernphase\n\t\t 1 1 1 1\n\t\t 1 0 0 1\n", 0), 0u);
    EXPECT_NE(out.find("\t\t 0 0 1 1\n\t\t 0 0 1 1\n\n"), std::string::npos);

    for (int j = 0; j < 16; ++j) {
        for (int k = 0; k < 16; ++k) {
            int expected = 0;
            if (k != j) {
                for (int p = 0; p < 4; ++p) {
                    expected += bipolar(trainingPictures, p, j) * bipolar(trainingPictures, p, k);
                }
            }
            EXPECT_EQ(net.neuronAt(j).weight(k), expected) << "neuron " << j << " input " << k;
            EXPECT_EQ(net.neuronAt(j).weight(k), net.neuronAt(k).weight(j));
        }
    }
}

TEST_F(Neuronet, LearnWithoutTrainingFileReportsAndLeavesTheWeightsZero) {
    neuronet net(16, 4);
    testing::internal::CaptureStderr();
    EXPECT_EQ(printed([&] { net.learn(); }), "Lernphase\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Fehler beim Oeffnen der Orginaldatei\n");
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(net.neuronAt(3).weight(k), 0);
    }
}

TEST_F(Neuronet, AStoredPictureIsFoundBeforeAnyUpdate) {
    write("muster", trainingPictures);
    neuronet net(16, 4);
    printed([&] { net.learn(); });
    muster probe = probeFrom("1 0 0 1 0 1 1 0 0 1 1 0 1 0 0 1");
    EXPECT_EQ(
        printed([&] { net.identify(probe); }),
        "\n\nEingabe:\n\t\t 1 0 0 1\n\t\t 0 1 1 0\n\t\t 0 1 1 0\n\t\t 1 0 0 1\n\ngefunden!\n");
}

TEST_F(Neuronet, ANoisyFrameNeedsTwoSynchronousUpdates) {
    write("muster", trainingPictures);
    neuronet net(16, 4);
    printed([&] { net.learn(); });
    muster probe = probeFrom("1 0 1 1  0 0 0 1  1 0 0 0  1 1 1 1");
    const std::string out = printed([&] { net.identify(probe); });
    EXPECT_EQ(out, "\n\nEingabe:\n\t\t 1 0 1 1\n\t\t 0 0 0 1\n\t\t 1 0 0 0\n\t\t 1 1 1 1\n\n"
                   "Iteration 1:\n\t\t 1 1 1 1\n\t\t 1 0 0 1\n\t\t 1 0 0 1\n\t\t 1 1 0 1\n\n"
                   "Iteration 2:\n\t\t 1 1 1 1\n\t\t 1 0 0 1\n\t\t 1 0 0 1\n\t\t 1 1 1 1\n\n"
                   "gefunden!\n");
    // The recall worked on its own copy.
    EXPECT_EQ(probe.value(2), 1);
    EXPECT_EQ(probe.value(4), -1);
}

TEST_F(Neuronet, AnAlternatingProbeGivesUpAfterTheHeaderOfPass99) {
    write("muster", trainingPictures);
    neuronet net(16, 4);
    printed([&] { net.learn(); });
    muster probe = probeFrom("0 1 1 1  1 0 0 1  1 0 0 1  1 1 1 1");
    const std::string out = printed([&] { net.identify(probe); });
    const std::string lastPass =
        "Iteration 99:\n\t\t 1 1 1 1\n\t\t 1 0 0 1\n\t\t 1 0 0 1\n\t\t 1 1 1 0\n\n";
    const std::string giveUp = "Muster wurde nach 99 Versuchen nicht identifiziert...\n";
    EXPECT_EQ(out.substr(out.size() - lastPass.size() - giveUp.size()), lastPass + giveUp);
    EXPECT_EQ(out.find("Iteration 100"), std::string::npos);
    EXPECT_EQ(out.find("gefunden"), std::string::npos);
}

// The energy by hand, for the X (the third stored picture) as probe. With the Hebbian
// weights w[j][k] = sum over p of x_p[j] x_p[k] (j != k), the double sum folds into the
// overlaps m_p = x_p . s of the probe with each stored picture:
//   E = -1/2 sum_p ((x_p . s)^2 - 16) = 32 - 1/2 sum_p m_p^2,
// and m_p = 16 - 2 d_p for the distance d_p. The X differs from the frame in 12 cells,
// from the plus in 12, from itself in 0 and from the blocks in 8: m = -8, -8, 16, 0, so
// E = 32 - (64 + 64 + 256 + 0) / 2 = 32 - 192 = -160.
TEST_F(Neuronet, EnergyOfAStoredPictureMatchesTheHandComputation) {
    write("muster", trainingPictures);
    neuronet net(16, 4);
    printed([&] { net.learn(); });
    const muster x = probeFrom("1 0 0 1 0 1 1 0 0 1 1 0 1 0 0 1");
    EXPECT_EQ(net.energie(x), -160);

    net.zeigen(Einblick{true, false, {}});
    EXPECT_EQ(printed([&] { net.identify(x); }),
              "\n\nEingabe:\n\t\t 1 0 0 1\n\t\t 0 1 1 0\n\t\t 0 1 1 0\n\t\t 1 0 0 1\n\n"
              "Energie: -160  geaendert: 0  Abstand: 12 12 0 8\n"
              "gefunden!\n");
}

TEST_F(Neuronet, EnergyWithoutTrainingIsZero) {
    neuronet net(16, 4);
    EXPECT_EQ(net.energie(probeFrom("1 0 1 1  0 0 0 1  1 0 0 0  1 1 1 1")), 0);
}

TEST_F(Neuronet, EnergyLineFollowsEveryPictureWithTheChangedCellsAndDistances) {
    write("muster", trainingPictures);
    neuronet net(16, 4);
    printed([&] { net.learn(); });
    net.zeigen(Einblick{true, false, {}});
    muster probe = probeFrom("1 0 1 1  0 0 0 1  1 0 0 0  1 1 1 1");
    const std::string out = printed([&] { net.identify(probe); });
    // The energy falls pass by pass to the frame's; 4 cells change, then 1.
    EXPECT_EQ(out, "\n\nEingabe:\n\t\t 1 0 1 1\n\t\t 0 0 0 1\n\t\t 1 0 0 0\n\t\t 1 1 1 1\n\n"
                   "Energie: -56  geaendert: 0  Abstand: 3 11 9 11\n"
                   "Iteration 1:\n\t\t 1 1 1 1\n\t\t 1 0 0 1\n\t\t 1 0 0 1\n\t\t 1 1 0 1\n\n"
                   "Energie: -88  geaendert: 4  Abstand: 1 9 11 9\n"
                   "Iteration 2:\n\t\t 1 1 1 1\n\t\t 1 0 0 1\n\t\t 1 0 0 1\n\t\t 1 1 1 1\n\n"
                   "Energie: -128  geaendert: 1  Abstand: 0 8 12 8\n"
                   "gefunden!\n");
}

TEST_F(Neuronet, MarkingShowsTheCellsChangedInThePass) {
    write("muster", trainingPictures);
    neuronet net(16, 4);
    printed([&] { net.learn(); });
    net.zeigen(Einblick{false, true, {}});
    muster probe = probeFrom("1 0 1 1  0 0 0 1  1 0 0 0  1 1 1 1");
    const std::string out = printed([&] { net.identify(probe); });
    EXPECT_EQ(out, "\n\nEingabe:\n\t\t 1 0 1 1\n\t\t 0 0 0 1\n\t\t 1 0 0 0\n\t\t 1 1 1 1\n\n"
                   "Iteration 1:\n\t\t 1*1 1 1\n\t\t*1 0 0 1\n\t\t 1 0 0*1\n\t\t 1 1*0 1\n\n"
                   "Iteration 2:\n\t\t 1 1 1 1\n\t\t 1 0 0 1\n\t\t 1 0 0 1\n\t\t 1 1*1 1\n\n"
                   "gefunden!\n");
}

TEST_F(Neuronet, WaitComesBeforeEveryPassButTheFirst) {
    write("muster", trainingPictures);
    neuronet net(16, 4);
    printed([&] { net.learn(); });
    std::string out;
    net.zeigen(Einblick{false, false, [&] { out += "<warten>"; }});
    muster probe = probeFrom("1 0 1 1  0 0 0 1  1 0 0 0  1 1 1 1");
    out += printed([&] { net.identify(probe); });
    // The waits are called before the passes are printed, so they stand in front here.
    EXPECT_EQ(out.rfind("<warten><warten>\n\nEingabe:\n", 0), 0u);
    EXPECT_EQ(out.find("<warten>", 16), std::string::npos);
}

// The sample that never settles: two pictures of equal energy, one cell apart from the
// frame, taking turns.
TEST_F(Neuronet, AlternatingProbeKeepsItsEnergy) {
    write("muster", trainingPictures);
    neuronet net(16, 4);
    printed([&] { net.learn(); });
    net.zeigen(Einblick{true, false, {}});
    muster probe = probeFrom("0 1 1 1  1 0 0 1  1 0 0 1  1 1 1 1");
    const std::string out = printed([&] { net.identify(probe); });
    EXPECT_NE(out.find("Iteration 1:\n\t\t 1 1 1 1\n\t\t 1 0 0 1\n\t\t 1 0 0 1\n\t\t 1 1 1 0\n\n"
                       "Energie: -120  geaendert: 2  Abstand: 1 7 13 9\n"),
              std::string::npos);
    std::size_t lines = 0;
    for (std::size_t at = out.find("Energie: -120  geaendert: 2"); at != std::string::npos;
         at = out.find("Energie: -120  geaendert: 2", at + 1)) {
        ++lines;
    }
    EXPECT_EQ(lines, 99u);
}

TEST_F(Neuronet, EnergyLineGivesEnergyChangedCellsAndOneDistancePerStoredPicture) {
    EXPECT_EQ(energieZeile(-120, 2, {1, 7, 13, 9}),
              "Energie: -120  geaendert: 2  Abstand: 1 7 13 9\n");
    EXPECT_EQ(energieZeile(0, 0, {}), "Energie: 0  geaendert: 0  Abstand:\n");
}

TEST_F(Neuronet, CopyIsIndependentAndKeepsTheWeights) {
    write("muster", trainingPictures);
    neuronet net(16, 4);
    printed([&] { net.learn(); });
    // A recall leaves inputs and outputs in the neurons, so that there is more to copy.
    muster probe = probeFrom("1 0 1 1  0 0 0 1  1 0 0 0  1 1 1 1");
    printed([&] { net.identify(probe); });
    neuronet copy(net);
    ASSERT_TRUE(copy.usable());
    for (int p = 0; p < 4; ++p) {
        ASSERT_EQ(copy.patternAt(p).size(), 16) << "pattern " << p;
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(copy.patternAt(p).value(i), net.patternAt(p).value(i))
                << "pattern " << p << ", cell " << i;
        }
        EXPECT_NE(&copy.patternAt(p), &net.patternAt(p));
    }
    for (int j = 0; j < 16; ++j) {
        ASSERT_EQ(copy.neuronAt(j).size(), 16) << "neuron " << j;
        for (int k = 0; k < 16; ++k) {
            EXPECT_EQ(copy.neuronAt(j).weight(k), net.neuronAt(j).weight(k))
                << "neuron " << j << ", weight " << k;
            EXPECT_EQ(copy.neuronAt(j).input(k), net.neuronAt(j).input(k))
                << "neuron " << j << ", input " << k;
        }
        EXPECT_EQ(copy.neuronAt(j).output(), net.neuronAt(j).output()) << "neuron " << j;
        EXPECT_NE(&copy.neuronAt(j), &net.neuronAt(j));
    }
}

// No stored pattern is a network that recalls nothing, not one that lacks memory.
TEST_F(Neuronet, WithoutPatternsIsUsableAndSoIsItsCopy) {
    testing::internal::CaptureStderr();
    neuronet net(16, 0);
    neuronet copy(net);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(net.usable());
    EXPECT_TRUE(copy.usable());
}

} // namespace
} // namespace assocmem
