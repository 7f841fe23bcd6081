#include "abrufanzeige.h"
#include "neuronet.h"

#include "test_support.h"

#include "common/watch/run.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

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

// The plain dialogue's recall of the probe, as it prints it.
std::string recalled(neuronet& net, const muster& probe) {
    keinBeobachter niemand;
    return printed([&] { net.identify(probe, niemand); });
}

// The recall as --zeigen prints it away from a terminal: with --schritt the sums
// (`summen`), with --gewichte besides their terms (`terme`).
std::string watched(neuronet& net, const muster& probe, bool summen = false, bool terme = false) {
    watch::plan zeigen;
    zeigen.trace = true;
    watch::run<abrufSchau> abruf(zeigen, abrufSchau{net, summen, terme});
    return printed([&] { abruf([&](auto& beobachter) { net.identify(probe, beobachter); }); });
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
    std::string out;
    EXPECT_EQ(errorsPrintedBy([&] { out = printed([&] { net.learn(); }); }),
              "Fehler beim Oeffnen der Orginaldatei\n");
    EXPECT_EQ(out, "Lernphase\n");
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
        recalled(net, probe),
        "\n\nEingabe:\n\t\t 1 0 0 1\n\t\t 0 1 1 0\n\t\t 0 1 1 0\n\t\t 1 0 0 1\n\ngefunden!\n");
}

TEST_F(Neuronet, ANoisyFrameNeedsTwoSynchronousUpdates) {
    write("muster", trainingPictures);
    neuronet net(16, 4);
    printed([&] { net.learn(); });
    muster probe = probeFrom("1 0 1 1  0 0 0 1  1 0 0 0  1 1 1 1");
    const std::string out = recalled(net, probe);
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
    const std::string out = recalled(net, probe);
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

    EXPECT_EQ(watched(net, x),
              "\n\nEingabe:\n\t\t 1 0 0 1\n\t\t 0 1 1 0\n\t\t 0 1 1 0\n\t\t 1 0 0 1\n\n"
              "Energie: -160  geaendert: 0  Abstand: 12 12 0 8\n"
              "Naechstes gelerntes Bild: 3 (Abstand 0)\n"
              "gefunden!\n"
              "Gefunden: Bild 3, gleich der Eingabe\n");
}

TEST_F(Neuronet, EnergyWithoutTrainingIsZero) {
    neuronet net(16, 4);
    EXPECT_EQ(net.energie(probeFrom("1 0 1 1  0 0 0 1  1 0 0 0  1 1 1 1")), 0);
}

TEST_F(Neuronet, EnergyLineFollowsEveryPictureWithTheChangedCellsAndDistances) {
    write("muster", trainingPictures);
    neuronet net(16, 4);
    printed([&] { net.learn(); });
    muster probe = probeFrom("1 0 1 1  0 0 0 1  1 0 0 0  1 1 1 1");
    const std::string out = watched(net, probe);
    // The energy falls pass by pass to the frame's; 4 cells change, then 1.
    EXPECT_EQ(out, "\n\nEingabe:\n\t\t 1 0 1 1\n\t\t 0 0 0 1\n\t\t 1 0 0 0\n\t\t 1 1 1 1\n\n"
                   "Energie: -56  geaendert: 0  Abstand: 3 11 9 11\n"
                   "Naechstes gelerntes Bild: 1 (Abstand 3)\n"
                   "Iteration 1:\n\t\t 1 1 1 1\n\t\t 1 0 0 1\n\t\t 1 0 0 1\n\t\t 1 1 0 1\n\n"
                   "Energie: -88  geaendert: 4  Abstand: 1 9 11 9\n"
                   "Naechstes gelerntes Bild: 1 (Abstand 1)\n"
                   "Iteration 2:\n\t\t 1 1 1 1\n\t\t 1 0 0 1\n\t\t 1 0 0 1\n\t\t 1 1 1 1\n\n"
                   "Energie: -128  geaendert: 1  Abstand: 0 8 12 8\n"
                   "Naechstes gelerntes Bild: 1 (Abstand 0)\n"
                   "gefunden!\n"
                   "Gefunden: Bild 1, das der Eingabe am naechsten war\n");
}

// Marks as an observer gives them, as the watched run's does on a terminal: the cells each
// pass changed; and whether each pass is the last, after which --schritt does not wait.
struct Markierer {
    std::vector<bool> geaendert;
    std::vector<bool> letzte;
    std::vector<bool> markiert(int pass, const muster& bild, const std::vector<int>& vorher) {
        geaendert.assign(16, false);
        for (int j = 0; pass > 0 && j < 16; ++j) {
            geaendert[static_cast<std::size_t>(j)] = bild.value(j) != vorher[j];
        }
        return geaendert;
    }
    void durchlauf(int, const muster&, const std::vector<int>&, bool letzter) {
        letzte.push_back(letzter);
    }
    void gefunden(int) {}
};

TEST_F(Neuronet, PicturesCarryTheMarksTheObserverGives) {
    write("muster", trainingPictures);
    neuronet net(16, 4);
    printed([&] { net.learn(); });
    Markierer markierer;
    muster probe = probeFrom("1 0 1 1  0 0 0 1  1 0 0 0  1 1 1 1");
    const std::string out = printed([&] { net.identify(probe, markierer); });
    EXPECT_EQ(out, "\n\nEingabe:\n\t\t 1 0 1 1\n\t\t 0 0 0 1\n\t\t 1 0 0 0\n\t\t 1 1 1 1\n\n"
                   "Iteration 1:\n\t\t 1*1 1 1\n\t\t*1 0 0 1\n\t\t 1 0 0*1\n\t\t 1 1*0 1\n\n"
                   "Iteration 2:\n\t\t 1 1 1 1\n\t\t 1 0 0 1\n\t\t 1 0 0 1\n\t\t 1 1*1 1\n\n"
                   "gefunden!\n");
}

TEST_F(Neuronet, SchrittWaitsAfterEveryPassButTheLast) {
    write("muster", trainingPictures);
    neuronet net(16, 4);
    printed([&] { net.learn(); });
    for (const char* bild : {"1 0 1 1  0 0 0 1  1 0 0 0  1 1 1 1",    // found in pass 2
                             "0 1 1 1  1 0 0 1  1 0 0 1  1 1 1 1"}) { // given up after 99
        SCOPED_TRACE(bild);
        Markierer markierer;
        printed([&] { net.identify(probeFrom(bild), markierer); });
        ASSERT_FALSE(markierer.letzte.empty());
        EXPECT_TRUE(markierer.letzte.back());
        EXPECT_EQ(std::count(markierer.letzte.begin(), markierer.letzte.end(), true), 1);
    }
    const std::unique_ptr<watch::textView<abrufSchritt>> zeilen =
        abrufSchau{net, false, false}.text();
    abrufSchritt weiter{abrufSchritt::art::durchlauf};
    EXPECT_TRUE(zeilen->waitsAfter(weiter));
    weiter.letzter = true;
    EXPECT_FALSE(zeilen->waitsAfter(weiter));
    EXPECT_FALSE(zeilen->waitsAfter(abrufSchritt{abrufSchritt::art::gefunden}));
}

// The sample that never settles: two pictures of equal energy, one cell apart from the
// frame, taking turns.
TEST_F(Neuronet, AlternatingProbeKeepsItsEnergy) {
    write("muster", trainingPictures);
    neuronet net(16, 4);
    printed([&] { net.learn(); });
    muster probe = probeFrom("0 1 1 1  1 0 0 1  1 0 0 1  1 1 1 1");
    const std::string out = watched(net, probe);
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
    recalled(net, probe);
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
    EXPECT_EQ(errorsPrintedBy([] {
                  neuronet net(16, 0);
                  neuronet copy(net);
                  EXPECT_TRUE(net.usable());
                  EXPECT_TRUE(copy.usable());
              }),
              "");
}

// The explanations of --zeigen, checked against the pictures the recall shows: the test
// reads each pass's picture from the output and works out by itself, from the training
// pictures, what the lines under it must say.

// One pass as printed: its picture in bipolar form and the lines under it but the energy's,
// which the tests above hold to the hand computation.
struct Pass {
    std::vector<int> picture;
    std::vector<std::string> lines;
};

std::vector<Pass> passesOf(const std::string& out) {
    std::vector<Pass> passes;
    std::istringstream text(out);
    std::string line;
    while (std::getline(text, line)) {
        if (line == "Eingabe:" || line.rfind("Iteration ", 0) == 0) {
            passes.emplace_back();
            for (int row = 0; row < 4 && std::getline(text, line); ++row) {
                std::istringstream cells(line);
                int cell = 0;
                while (cells >> cell) {
                    passes.back().picture.push_back(2 * cell - 1);
                }
            }
            std::getline(text, line); // the empty line under the picture
        } else if (!passes.empty() && !line.empty() && line.rfind("Energie: ", 0) != 0) {
            passes.back().lines.push_back(line);
        }
    }
    return passes;
}

// "2", "2 und 4", "1, 2 und 4" for pictures counted from 0.
std::string numbers(const std::vector<int>& pictures) {
    std::string text;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        text += (i == 0                     ? ""
                 : i + 1 == pictures.size() ? " und "
                                            : ", ") +
                std::to_string(pictures[i] + 1);
    }
    return text;
}

struct Recall {
    const char* name;
    const char* probe;
    bool trained;
};

void PrintTo(const Recall& r, std::ostream* os) {
    *os << r.name;
}

class NeuronetExplanations : public InScratchDirectory,
                             public testing::WithParamInterface<Recall> {};

TEST_P(NeuronetExplanations, AgreeWithEveryPictureOfTheRecall) {
    // The stored pictures and the weights as the test works them out: without training
    // the pictures hold zeros, which differ from every cell, and the weights stay 0.
    std::vector<std::vector<int>> stored(4, std::vector<int>(16, 0));
    std::vector<std::vector<int>> weight(16, std::vector<int>(16, 0));
    if (GetParam().trained) {
        write("muster", trainingPictures);
        for (int p = 0; p < 4; ++p) {
            for (int c = 0; c < 16; ++c) {
                stored[p][c] = bipolar(trainingPictures, p, c);
            }
        }
        for (int j = 0; j < 16; ++j) {
            for (int k = 0; k < 16; ++k) {
                for (int p = 0; k != j && p < 4; ++p) {
                    weight[j][k] += stored[p][j] * stored[p][k];
                }
            }
        }
    }
    neuronet net(16, 4);
    errorsPrintedBy([&] { printed([&] { net.learn(); }); });
    const muster probe = probeFrom(GetParam().probe);
    const std::vector<Pass> passes = passesOf(watched(net, probe, true, true));
    ASSERT_FALSE(passes.empty());

    const auto distances = [&](const std::vector<int>& picture) {
        std::vector<int> d(4, 0);
        for (int p = 0; p < 4; ++p) {
            for (int c = 0; c < 16; ++c) {
                d[p] += picture[c] != stored[p][c] ? 1 : 0;
            }
        }
        return d;
    };
    const auto nearest = [](const std::vector<int>& d) {
        const int least = *std::min_element(d.begin(), d.end());
        std::vector<int> pictures;
        for (int p = 0; p < 4; ++p) {
            if (d[p] == least) {
                pictures.push_back(p);
            }
        }
        return pictures;
    };
    const std::vector<int> inputDistances = distances(passes[0].picture);
    bool repeatSeen = false;
    for (std::size_t i = 0; i < passes.size(); ++i) {
        SCOPED_TRACE("pass " + std::to_string(i));
        const std::vector<int>& picture = passes[i].picture;
        ASSERT_EQ(picture.size(), 16u);
        std::vector<std::string> expected;

        const std::vector<int> d = distances(picture);
        const std::vector<int> near = nearest(d);
        expected.push_back(std::string(near.size() == 1 ? "Naechstes gelerntes Bild: "
                                                        : "Naechste gelernte Bilder: ") +
                           numbers(near) + " (Abstand " + std::to_string(d[near[0]]) + ")");

        for (std::size_t earlier = 0; !repeatSeen && earlier < i; ++earlier) {
            if (passes[earlier].picture == picture) {
                repeatSeen = true;
                const std::size_t states = i - earlier;
                expected.push_back((earlier == 0
                                        ? std::string("Zustand wie bei der Eingabe")
                                        : "Zustand wie nach Durchlauf " + std::to_string(earlier)) +
                                   (states == 1 ? ": das Netz bleibt in diesem Zustand"
                                                : ": das Netz pendelt zwischen " +
                                                      std::to_string(states) + " Zustaenden"));
                expected.push_back(std::string(states == 1 ? "Er ist kein" : "Keiner ist ein") +
                                   " gelerntes Bild, also endet die Suche erst nach Durchlauf 99");
                if (states != 2) {
                    continue;
                }
                // The cells this pass flipped flip in every pass, all at once.
                const std::vector<int>& before = passes[i - 1].picture;
                std::vector<int> flipping;
                std::string names;
                for (int j = 0; j < 16; ++j) {
                    if (picture[j] != before[j]) {
                        flipping.push_back(j);
                    }
                }
                ASSERT_GE(flipping.size(), 2u);
                for (std::size_t f = 0; f < flipping.size(); ++f) {
                    names += (f == 0                     ? ""
                              : f + 1 == flipping.size() ? " und "
                                                         : ", ") +
                             std::string("Zeile ") + std::to_string(flipping[f] / 4 + 1) +
                             ", Spalte " + std::to_string(flipping[f] % 4 + 1);
                }
                expected.push_back("In jedem Durchlauf kippen zugleich: " + names);
                expected.push_back(flipping.size() == 2
                                       ? "Jede richtet sich nach der anderen, wie sie vor dem "
                                         "Durchlauf stand"
                                       : "Jede richtet sich nach den anderen, wie sie vor dem "
                                         "Durchlauf standen");
                // What it says is so: had the others flipped already, each would have stayed.
                for (const int j : flipping) {
                    int sum = 0;
                    for (int k = 0; k < 16; ++k) {
                        const bool other = k != j && std::find(flipping.begin(), flipping.end(),
                                                               k) != flipping.end();
                        sum += weight[j][k] * (other ? picture[k] : before[k]);
                    }
                    EXPECT_EQ(sum < 0 ? -1 : 1, before[j]) << "cell " << j;
                }
            }
        }

        if (i > 0) {
            const std::vector<int>& before = passes[i - 1].picture;
            for (int j = 0; j < 16; ++j) {
                int sum = 0;
                for (int k = 0; k < 16; ++k) {
                    sum += weight[j][k] * before[k];
                }
                // Every cell follows the rule, changed or not: the pictures are the recall's.
                EXPECT_EQ(picture[j], sum < 0 ? -1 : 1) << "cell " << j;
                if (picture[j] != before[j]) {
                    expected.push_back("Zeile " + std::to_string(j / 4 + 1) + ", Spalte " +
                                       std::to_string(j % 4 + 1) + ": gewichtete Summe " +
                                       std::to_string(sum) +
                                       (sum < 0 ? " < 0, also 0" : " >= 0, also 1"));
                    // And the same sum term by term: a weight of the row times a state.
                    std::string terms = "  =";
                    for (int k = 0; k < 16; ++k) {
                        const int term = weight[j][k] * before[k];
                        terms += k == 0     ? " " + std::to_string(term)
                                 : term < 0 ? " - " + std::to_string(-term)
                                            : " + " + std::to_string(term);
                    }
                    expected.push_back(terms + " = " + std::to_string(sum));
                }
            }
        }

        const auto found = std::find(stored.begin(), stored.end(), picture);
        if (found != stored.end()) {
            const int p = static_cast<int>(found - stored.begin());
            const std::vector<int> inputNear = nearest(inputDistances);
            const bool amongNearest =
                std::find(inputNear.begin(), inputNear.end(), p) != inputNear.end();
            std::string line = "Gefunden: Bild " + std::to_string(p + 1);
            if (inputDistances[p] == 0) {
                line += ", gleich der Eingabe";
            } else if (amongNearest && inputNear.size() == 1) {
                line += ", das der Eingabe am naechsten war";
            } else if (amongNearest) {
                line += ", eines der Bilder " + numbers(inputNear) +
                        ", die der Eingabe am naechsten waren";
            } else {
                line += ", aber der Eingabe am naechsten " +
                        std::string(inputNear.size() == 1 ? "war Bild " : "waren Bilder ") +
                        numbers(inputNear) + " (Abstand " +
                        std::to_string(inputDistances[inputNear[0]]) + ", zu Bild " +
                        std::to_string(p + 1) + ": " + std::to_string(inputDistances[p]) + ")";
            }
            expected.push_back("gefunden!");
            expected.push_back(line);
            EXPECT_EQ(i + 1, passes.size()) << "the recall ends at the picture found";
        } else if (i == 99) {
            expected.push_back("Muster wurde nach 99 Versuchen nicht identifiziert...");
        }
        EXPECT_EQ(passes[i].lines, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Recalls, NeuronetExplanations,
    testing::Values(
        // The frame with three cells wrong: found, and it was the nearest.
        Recall{"NoisyFrame", "1 0 1 1  0 0 0 1  1 0 0 0  1 1 1 1", true},
        // The blocks with four cells wrong: the X comes back, not the nearest blocks.
        Recall{"StrongNoise", "0 0 0 0  1 1 1 0  0 1 1 1  0 0 1 1", true},
        // The frame without a corner: two states taking turns from the input on.
        Recall{"FrameWithoutACorner", "0 1 1 1  1 0 0 1  1 0 0 1  1 1 1 1", true},
        // Two states taking turns from pass 2 on, after a tie at the input.
        Recall{"TieThenTwoStates", "0 1 1 0  1 1 1 1  0 0 1 1  0 0 1 1", true},
        // A stored picture itself.
        Recall{"StoredX", "1 0 0 1  0 1 1 0  0 1 1 0  1 0 0 1", true},
        // All white: as near to the X as to the blocks; the X is found.
        Recall{"AllWhite", "0 0 0 0  0 0 0 0  0 0 0 0  0 0 0 0", true},
        // The frame's inverse is a state of its own that the network keeps.
        Recall{"InverseFrame", "0 0 0 0  0 1 1 0  0 1 1 0  0 0 0 0", true},
        // Without training all pictures are equally far and every cell turns dark.
        Recall{"Untrained", "1 0 1 1  0 0 0 1  1 0 0 0  1 1 1 1", false}),
    testing::PrintToStringParamName());

// The table --gewichte shows after the learning: a header of the cells' names, then a row per
// neuron, its name first, each weight under the name of the cell it multiplies.
TEST_F(Neuronet, WeightTableShowsEveryWeightUnderTheNamesOfItsCells) {
    write("muster", trainingPictures);
    neuronet net(16, 4);
    bool gelernt = false;
    printed([&] { gelernt = net.learn(); });
    ASSERT_TRUE(gelernt);
    const std::string out = gewichteTabelle(net);
    const std::size_t at = out.find("Gewichte (Zeile,Spalte der Zellen):\n");
    ASSERT_NE(at, std::string::npos) << out;
    std::istringstream table(out.substr(at));
    std::string line;
    std::getline(table, line);
    std::getline(table, line);
    const std::string names = "1,1 1,2 1,3 1,4 2,1 2,2 2,3 2,4 3,1 3,2 3,3 3,4 4,1 4,2 4,3 4,4";
    EXPECT_EQ(line, "    " + names);
    std::istringstream header(names);
    for (int j = 0; j < 16; ++j) {
        ASSERT_TRUE(std::getline(table, line));
        std::istringstream row(line);
        std::string name;
        row >> name;
        std::string cell;
        header >> cell;
        EXPECT_EQ(name, cell);
        EXPECT_EQ(line.size(), 3u + 16u * 4u) << line;
        for (int k = 0; k < 16; ++k) {
            int w = 0;
            ASSERT_TRUE(row >> w) << line;
            int expected = 0;
            for (int p = 0; k != j && p < 4; ++p) {
                expected += bipolar(trainingPictures, p, j) * bipolar(trainingPictures, p, k);
            }
            EXPECT_EQ(w, expected) << "row " << name << ", column " << k;
        }
    }
    ASSERT_TRUE(std::getline(table, line));
    EXPECT_EQ(line, "");
}

// The lines' wording where the recalls above do not reach it.
TEST(NeuronetExplanationLines, NameEveryPictureOfATieAndTheDistances) {
    EXPECT_EQ(naechstesZeile({4, 4, 16, 4}), "Naechste gelernte Bilder: 1, 2 und 4 (Abstand 4)\n");
    EXPECT_EQ(naechstesZeile({}), "");
    EXPECT_EQ(gefundenZeile(0, {8, 6, 6, 10}),
              "Gefunden: Bild 1, aber der Eingabe am naechsten waren Bilder 2 und 3 "
              "(Abstand 6, zu Bild 1: 8)\n");
    EXPECT_EQ(wiederholungZeile(3, 6), "Zustand wie nach Durchlauf 3: das Netz pendelt "
                                       "zwischen 3 Zustaenden\nKeiner ist ein gelerntes Bild, "
                                       "also endet die Suche erst nach Durchlauf 99\n");
    EXPECT_EQ(summenZeile(15, 0), "Zeile 4, Spalte 4: gewichtete Summe 0 >= 0, also 1\n");
}

// The sums come only with --schritt, their terms only with --gewichte besides.
TEST_F(Neuronet, SumsAndTheirTermsAreSeparateChoices) {
    write("muster", trainingPictures);
    neuronet net(16, 4);
    printed([&] { net.learn(); });
    muster probe = probeFrom("1 0 1 1  0 0 0 1  1 0 0 0  1 1 1 1");
    const std::string explained = watched(net, probe);
    EXPECT_NE(explained.find("Naechstes gelerntes Bild: 1 (Abstand 1)\n"), std::string::npos);
    EXPECT_EQ(explained.find("gewichtete Summe"), std::string::npos);
    const std::string summed = watched(net, probe, true);
    EXPECT_NE(summed.find("Naechstes gelerntes Bild: 1 (Abstand 0)\n"
                          "Zeile 4, Spalte 3: gewichtete Summe 20 >= 0, also 1\ngefunden!\n"),
              std::string::npos);
    EXPECT_EQ(summed.find("  = "), std::string::npos);
    const std::string termed = watched(net, probe, true, true);
    EXPECT_NE(termed.find("Zeile 4, Spalte 3: gewichtete Summe 20 >= 0, also 1\n  = "),
              std::string::npos);
}

// A probe of the samples, and where its recall ends as the printed one shows it.
struct SilentRecall {
    const char* name;
    const char* probe;
    int picture; // counted from 0; -1: none
    int pass;
};

void PrintTo(const SilentRecall& r, std::ostream* os) {
    *os << r.name;
}

class NeuronetSilentRecall : public InScratchDirectory,
                             public testing::WithParamInterface<SilentRecall> {};

TEST_P(NeuronetSilentRecall, EndsWhereThePrintedRecallEndsAndLeavesTheProbeThere) {
    const SilentRecall& r = GetParam();
    write("muster", trainingPictures);
    neuronet net(16, 4);
    printed([&] { net.learn(); });
    muster probe = probeFrom(r.probe);
    const std::string out = recalled(net, probe);
    const erinnerung e = net.erinnere(probe);
    EXPECT_EQ(e.bild, r.picture);
    EXPECT_EQ(e.durchlauf, r.pass);
    // The printed recall's last header is that of the same pass, and what follows it.
    const std::string header = r.pass == 0 ? "Eingabe:" : "Iteration " + std::to_string(r.pass);
    EXPECT_NE(out.find(header), std::string::npos);
    EXPECT_EQ(out.find("Iteration " + std::to_string(r.pass + 1) + ":"), std::string::npos);
    EXPECT_NE(out.find(r.picture < 0 ? "nicht identifiziert" : "gefunden!"), std::string::npos);
    if (r.picture >= 0) {
        EXPECT_EQ(abstand(probe, net.patternAt(r.picture)), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Samples, NeuronetSilentRecall,
    testing::Values(SilentRecall{"Gleich", "1 0 0 1 0 1 1 0 0 1 1 0 1 0 0 1", 2, 0},
                    SilentRecall{"Verrauscht", "1 0 1 1 0 0 0 1 1 0 0 0 1 1 1 1", 0, 2},
                    SilentRecall{"Stark", "0 0 0 0 1 1 1 0 0 1 1 1 0 0 1 1", 2, 4},
                    SilentRecall{"Fremd", "0 1 1 1 1 0 0 1 1 0 0 1 1 1 1 1", -1, 99}),
    testing::PrintToStringParamName());

TEST_F(Neuronet, LearnsFromValuesWithoutAWordAsFromTheFile) {
    write("muster", trainingPictures);
    neuronet fromFile(16, 4);
    printed([&] { fromFile.learn(); });
    std::vector<int> cells;
    for (int p = 0; p < 4; ++p) {
        for (int c = 0; c < 16; ++c) {
            cells.push_back((bipolar(trainingPictures, p, c) + 1) / 2);
        }
    }
    neuronet fromValues(16, 4);
    EXPECT_EQ(printed([&] { fromValues.lerneBilder(cells); }), "");
    neuronet fromOpenFile(16, 4);
    ScratchFile file(trainingPictures);
    EXPECT_EQ(printed([&] { fromOpenFile.lerneAus(file); }), "");
    for (int j = 0; j < 16; ++j) {
        for (int k = 0; k < 16; ++k) {
            EXPECT_EQ(fromValues.neuronAt(j).weight(k), fromFile.neuronAt(j).weight(k));
            EXPECT_EQ(fromOpenFile.neuronAt(j).weight(k), fromFile.neuronAt(j).weight(k));
        }
    }
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(abstand(fromValues.patternAt(p), fromFile.patternAt(p)), 0);
    }
}

// ---- One neuron at a time -------------------------------------------------------------

// The recall one neuron at a time as a learner writes it down, on plain vectors and the
// network's weights: in each pass every cell in turn takes the sign of its weighted sum over
// the cells as they stand now. It checks the energy at every change of a cell: it must fall
// by twice the cell's sum, or stay where the sum is 0.
class EinzelModell {
  public:
    EinzelModell(const neuronet& net, std::optional<std::uint64_t> saat) : net_(net) {
        if (saat) {
            zufall_.emplace(*saat);
        }
    }

    long long energie(const std::vector<int>& s) const {
        long long e = 0;
        for (int j = 0; j < 16; ++j) {
            for (int k = 0; k < 16; ++k) {
                e -= static_cast<long long>(net_.neuronAt(j).weight(k)) * s[j] * s[k];
            }
        }
        return e / 2;
    }
    int summe(const std::vector<int>& s, int j) const {
        int h = 0;
        for (int k = 0; k < 16; ++k) {
            h += net_.neuronAt(j).weight(k) * s[k];
        }
        return h;
    }
    bool fest(const std::vector<int>& s) const {
        for (int j = 0; j < 16; ++j) {
            if ((summe(s, j) < 0 ? -1 : 1) != s[j]) {
                return false;
            }
        }
        return true;
    }

    // The recall of erinnere, with its pass limit; `s` ends as the last pass left it.
    erinnerung erinnere(std::vector<int>& s) {
        for (int pass = 0; pass < 100; ++pass) {
            for (int p = 0; p < 4; ++p) {
                bool gleich = true;
                for (int j = 0; j < 16; ++j) {
                    gleich = gleich && net_.patternAt(p).value(j) == s[j];
                }
                if (gleich) {
                    return {p, pass};
                }
            }
            std::vector<std::int32_t> reihenfolge;
            if (zufall_) {
                reihenfolge = series::pickDistinct(16, 16, *zufall_);
            } else {
                for (int j = 0; j < 16; ++j) {
                    reihenfolge.push_back(j);
                }
            }
            for (const int j : reihenfolge) {
                const int h = summe(s, j);
                const int neu = h < 0 ? -1 : 1;
                if (neu != s[j]) {
                    const long long vorher = energie(s);
                    s[j] = neu;
                    EXPECT_EQ(energie(s), vorher - 2 * (h < 0 ? -h : h));
                }
            }
        }
        return {-1, 99};
    }

  private:
    const neuronet& net_;
    std::optional<series::generator> zufall_;
};

// The probes within three cells of a stored picture and a few hundred at random.
std::vector<std::vector<int>> proben(const neuronet& net) {
    std::vector<std::vector<int>> alle;
    for (int p = 0; p < 4; ++p) {
        std::vector<int> bild;
        for (int j = 0; j < 16; ++j) {
            bild.push_back(net.patternAt(p).value(j));
        }
        for (int a = -1; a < 16; ++a) {
            for (int b = a; b < 16; ++b) {
                for (int c = b; c < 16; ++c) {
                    if ((a == b && a >= 0) || (b == c && b >= 0)) {
                        continue;
                    }
                    std::vector<int> probe = bild;
                    for (const int z : {a, b, c}) {
                        if (z >= 0) {
                            probe[z] = -probe[z];
                        }
                    }
                    alle.push_back(probe);
                }
            }
        }
    }
    series::generator zufall(34);
    for (int i = 0; i < 500; ++i) {
        std::vector<int> probe;
        for (int j = 0; j < 16; ++j) {
            probe.push_back(zufall.below(2) == 0 ? -1 : 1);
        }
        alle.push_back(probe);
    }
    return alle;
}

void setzen(muster& probe, const std::vector<int>& werte) {
    for (int j = 0; j < 16; ++j) {
        probe.setValue(j, werte[j]);
    }
}

struct Reihenfolge {
    const char* name;
    std::optional<std::uint64_t> saat;
};

void PrintTo(const Reihenfolge& r, std::ostream* os) {
    *os << r.name;
}

class NeuronetOneAtATime : public InScratchDirectory,
                           public testing::WithParamInterface<Reihenfolge> {};

// Against the model on every probe: the same end, the same pass and the same picture left,
// and where no stored picture was met, a picture in which no cell would change any more.
TEST_P(NeuronetOneAtATime, EndsAsTheModelWithTheEnergyFallingAtEveryChange) {
    write("muster", trainingPictures);
    neuronet net(16, 4);
    printed([&] { net.learn(); });
    net.aktualisierung(abrufVariante::einzeln, GetParam().saat);
    EinzelModell modell(net, GetParam().saat);
    muster probe(16);
    int ohneBild = 0;
    for (std::vector<int> erwartet : proben(net)) {
        setzen(probe, erwartet);
        const erinnerung e = net.erinnere(probe);
        const erinnerung m = modell.erinnere(erwartet);
        ASSERT_EQ(e.bild, m.bild);
        ASSERT_EQ(e.durchlauf, m.durchlauf);
        for (int j = 0; j < 16; ++j) {
            ASSERT_EQ(probe.value(j), erwartet[j]) << "cell " << j;
        }
        if (e.bild < 0) {
            ++ohneBild;
            ASSERT_TRUE(modell.fest(erwartet));
        }
    }
    // The sample pictures have states that are no stored picture and yet hold.
    EXPECT_GT(ohneBild, 0);
}

INSTANTIATE_TEST_SUITE_P(Orders, NeuronetOneAtATime,
                         testing::Values(Reihenfolge{"CellOrder", std::nullopt},
                                         Reihenfolge{"SeedOne", 1},
                                         Reihenfolge{"SeedFortyTwo", 42}),
                         testing::PrintToStringParamName());

// The probe that makes the synchronous recall swing between two states until it gives up:
// its first cell and its last flip together in every pass. One at a time, the first cell
// turns first, and the frame stands after one pass.
TEST_F(Neuronet, OneAtATimeFindsTheFrameWhereTheSynchronousRecallSwings) {
    write("muster", trainingPictures);
    neuronet net(16, 4);
    printed([&] { net.learn(); });
    const char* const fremd = "0 1 1 1  1 0 0 1  1 0 0 1  1 1 1 1";
    muster synchron = probeFrom(fremd);
    const erinnerung pendelnd = net.erinnere(synchron);
    EXPECT_EQ(pendelnd.bild, -1);
    EXPECT_EQ(pendelnd.durchlauf, 99);

    net.aktualisierung(abrufVariante::einzeln);
    muster probe = probeFrom(fremd);
    const erinnerung e = net.erinnere(probe);
    EXPECT_EQ(e.bild, 0);
    EXPECT_EQ(e.durchlauf, 1);
    std::vector<int> zellen(16);
    for (int j = 0; j < 16; ++j) {
        zellen[static_cast<std::size_t>(j)] = j;
    }
    EXPECT_EQ(net.reihenfolge(), zellen);

    // Back to the classic, the same net swings again.
    net.aktualisierung(abrufVariante::klassisch);
    muster wieder = probeFrom(fremd);
    EXPECT_EQ(net.erinnere(wieder).bild, -1);
}

TEST_F(Neuronet, OneAtATimeWithASeedDrawsAPermutationAPassTheSameForTheSameSeed) {
    write("muster", trainingPictures);
    neuronet net(16, 4);
    printed([&] { net.learn(); });
    const auto reihenfolgen = [&](std::uint64_t saat) {
        net.aktualisierung(abrufVariante::einzeln, saat);
        std::vector<std::vector<int>> alle;
        // Far from every stored picture, so that the recall makes several passes.
        for (int versuch = 0; versuch < 3; ++versuch) {
            muster probe = probeFrom("0 1 1 1  1 0 0 1  1 0 0 1  1 1 1 1");
            net.erinnere(probe);
            alle.push_back(net.reihenfolge());
        }
        return alle;
    };
    const auto erste = reihenfolgen(7);
    EXPECT_EQ(reihenfolgen(7), erste);
    EXPECT_NE(reihenfolgen(8), erste);
    for (const std::vector<int>& r : erste) {
        std::vector<int> sortiert = r;
        std::sort(sortiert.begin(), sortiert.end());
        for (int j = 0; j < 16; ++j) {
            ASSERT_EQ(sortiert[static_cast<std::size_t>(j)], j);
        }
    }
}

} // namespace
} // namespace assocmem
