#include "neuronet.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

namespace assocmem {

namespace {

constexpr const char* trainingFile = "muster";
constexpr int initialPatternValues = 4;
constexpr int passLimit = 100;
constexpr int cellsPerRow = 4;

// Picture numbers as the user counts them, from 1: "4", "2 und 3", "1, 2 und 3".
std::string bildnummern(const std::vector<int>& bilder) {
    std::string text;
    for (std::size_t i = 0; i < bilder.size(); ++i) {
        if (i > 0) {
            text += i + 1 == bilder.size() ? " und " : ", ";
        }
        text += std::to_string(bilder[i] + 1);
    }
    return text;
}

// The stored pictures at the least distance, in the order learned.
std::vector<int> naechste(const std::vector<int>& abstaende) {
    std::vector<int> bilder;
    for (std::size_t p = 0; p < abstaende.size(); ++p) {
        if (bilder.empty() || abstaende[p] < abstaende[static_cast<std::size_t>(bilder[0])]) {
            bilder.assign(1, static_cast<int>(p));
        } else if (abstaende[p] == abstaende[static_cast<std::size_t>(bilder[0])]) {
            bilder.push_back(static_cast<int>(p));
        }
    }
    return bilder;
}

// The arrays hold objects without a default constructor, so they are built in place in
// raw storage; a negative count cannot be allocated and fails like a lack of memory.
template <class T>
T* rawArray(int n) {
    if (n < 0) {
        throw std::bad_alloc();
    }
    return static_cast<T*>(::operator new[](sizeof(T) * static_cast<std::size_t>(n)));
}

template <class T>
void destroyArray(T* array, int n) {
    if (array == nullptr) {
        return;
    }
    for (int i = n - 1; i >= 0; --i) {
        array[i].~T();
    }
    ::operator delete[](array);
}

} // namespace

std::string energieZeile(long long energie, int geaendert, const std::vector<int>& abstaende) {
    std::string line = "Energie: " + std::to_string(energie) +
                       "  geaendert: " + std::to_string(geaendert) + "  Abstand:";
    for (const int d : abstaende) {
        line += " " + std::to_string(d);
    }
    return line + "\n";
}

std::string naechstesZeile(const std::vector<int>& abstaende) {
    const std::vector<int> bilder = naechste(abstaende);
    if (bilder.empty()) {
        return "";
    }
    return std::string(bilder.size() == 1 ? "Naechstes gelerntes Bild: "
                                          : "Naechste gelernte Bilder: ") +
           bildnummern(bilder) + " (Abstand " +
           std::to_string(abstaende[static_cast<std::size_t>(bilder[0])]) + ")\n";
}

std::string wiederholungZeile(int frueher, int jetzt) {
    const std::string wie = frueher == 0 ? "Zustand wie bei der Eingabe"
                                         : "Zustand wie nach Durchlauf " + std::to_string(frueher);
    const std::string ende =
        ", also endet die Suche erst nach Durchlauf " + std::to_string(passLimit - 1) + "\n";
    if (jetzt - frueher == 1) {
        return wie + ": das Netz bleibt in diesem Zustand\nEr ist kein gelerntes Bild" + ende;
    }
    return wie + ": das Netz pendelt zwischen " + std::to_string(jetzt - frueher) +
           " Zustaenden\nKeiner ist ein gelerntes Bild" + ende;
}

std::string gefundenZeile(int gefunden, const std::vector<int>& abstaendeDerEingabe) {
    const std::string bild = "Gefunden: Bild " + std::to_string(gefunden + 1);
    const int abstand = abstaendeDerEingabe[static_cast<std::size_t>(gefunden)];
    if (abstand == 0) {
        return bild + ", gleich der Eingabe\n";
    }
    const std::vector<int> bilder = naechste(abstaendeDerEingabe);
    bool unterDenNaechsten = false;
    for (const int p : bilder) {
        unterDenNaechsten = unterDenNaechsten || p == gefunden;
    }
    if (unterDenNaechsten && bilder.size() == 1) {
        return bild + ", das der Eingabe am naechsten war\n";
    }
    if (unterDenNaechsten) {
        return bild + ", eines der Bilder " + bildnummern(bilder) +
               ", die der Eingabe am naechsten waren\n";
    }
    return bild + ", aber der Eingabe am naechsten " +
           (bilder.size() == 1 ? "war Bild " : "waren Bilder ") + bildnummern(bilder) +
           " (Abstand " + std::to_string(abstaendeDerEingabe[static_cast<std::size_t>(bilder[0])]) +
           ", zu Bild " + std::to_string(gefunden + 1) + ": " + std::to_string(abstand) + ")\n";
}

// "Zeile 1, Spalte 2".
std::string zellenName(int zelle) {
    return "Zeile " + std::to_string(zelle / cellsPerRow + 1) + ", Spalte " +
           std::to_string(zelle % cellsPerRow + 1);
}

std::string pendelZeilen(const std::vector<int>& zellen) {
    std::string namen;
    for (std::size_t i = 0; i < zellen.size(); ++i) {
        namen += (i == 0 ? "" : i + 1 == zellen.size() ? " und " : ", ") + zellenName(zellen[i]);
    }
    // Each sum changes between the two states only by the terms of the cells that flip, the
    // diagonal being 0: each is turned by the others, which flip in the same pass.
    return "In jedem Durchlauf kippen zugleich: " + namen + "\n" +
           (zellen.size() == 2 ? "Jede richtet sich nach der anderen, wie sie vor dem Durchlauf "
                                 "stand\n"
                               : "Jede richtet sich nach den anderen, wie sie vor dem Durchlauf "
                                 "standen\n");
}

std::string summenZeile(int zelle, int summe) {
    return zellenName(zelle) + ": gewichtete Summe " + std::to_string(summe) +
           (summe < 0 ? " < 0, also 0\n" : " >= 0, also 1\n");
}

std::string termeZeile(const neuron& n) {
    std::string text = "  =";
    for (int k = 0; k < n.size(); ++k) {
        // Wrapping as the sum does, for file values far from 0 and 1.
        const int term = static_cast<int>(static_cast<std::uint32_t>(n.weight(k)) *
                                          static_cast<std::uint32_t>(n.input(k)));
        const std::string zahl = std::to_string(term);
        if (k == 0) {
            text += " " + zahl;
        } else if (term < 0) {
            text += " - " + zahl.substr(1);
        } else {
            text += " + " + zahl;
        }
    }
    return text + " = " + std::to_string(n.summe()) + "\n";
}

std::string gewichteTabelle(const neuronet& netz) {
    // Wide enough for the name of a cell and for every weight.
    std::size_t breite = 3;
    for (int j = 0; j < netz.size(); ++j) {
        for (int k = 0; k < netz.size(); ++k) {
            breite = std::max(breite, std::to_string(netz.neuronAt(j).weight(k)).size());
        }
    }
    const auto rechts = [breite](const std::string& text) {
        return std::string(breite + 1 - std::min(breite, text.size()), ' ') + text;
    };
    const auto name = [](int zelle) {
        return std::to_string(zelle / cellsPerRow + 1) + "," +
               std::to_string(zelle % cellsPerRow + 1);
    };
    std::string text = "Gewichte (Zeile,Spalte der Zellen):\n" + std::string(3, ' ');
    for (int k = 0; k < netz.size(); ++k) {
        text += rechts(name(k));
    }
    text += "\n";
    for (int j = 0; j < netz.size(); ++j) {
        text += name(j);
        for (int k = 0; k < netz.size(); ++k) {
            text += rechts(std::to_string(netz.neuronAt(j).weight(k)));
        }
        text += "\n";
    }
    return text + "\n";
}

neuronet::neuronet(int neuronCount, int patternCount)
    : patternCount(patternCount), neuronCount(neuronCount), neurons(nullptr), patterns(nullptr) {
    try {
        patterns = rawArray<muster>(patternCount);
        for (int p = 0; p < patternCount; ++p) {
            new (&patterns[p]) muster(initialPatternValues);
        }
        neurons = rawArray<neuron>(neuronCount);
        for (int j = 0; j < neuronCount; ++j) {
            new (&neurons[j]) neuron();
        }
    } catch (const std::bad_alloc&) {
        std::fputs("Fehler beim Allozieren: neuronet!\n", stderr);
        return;
    }
    for (int j = 0; j < neuronCount; ++j) {
        neurons[j].resize(neuronCount);
    }
    for (int p = 0; p < patternCount; ++p) {
        patterns[p].resize(neuronCount);
    }
}

neuronet::neuronet(const neuronet& other)
    : patternCount(other.patternCount), neuronCount(other.neuronCount), neurons(nullptr),
      patterns(nullptr), variante_(other.variante_), zufall_(other.zufall_) {
    if (!other.usable()) {
        return;
    }
    try {
        patterns = rawArray<muster>(patternCount);
        for (int p = 0; p < patternCount; ++p) {
            new (&patterns[p]) muster(other.patterns[p]);
        }
        neurons = rawArray<neuron>(neuronCount);
        for (int j = 0; j < neuronCount; ++j) {
            new (&neurons[j]) neuron(other.neurons[j]);
        }
    } catch (const std::bad_alloc&) {
        std::fputs("Fehler beim Allozieren: copy-neuronet!\n", stderr);
    }
}

neuronet::~neuronet() {
    destroyArray(neurons, neuronCount);
    destroyArray(patterns, patternCount);
}

bool neuronet::usable() const {
    if (neurons == nullptr || patterns == nullptr) {
        return false;
    }
    for (int j = 0; j < neuronCount; ++j) {
        if (!neurons[j].usable()) {
            return false;
        }
    }
    for (int p = 0; p < patternCount; ++p) {
        if (!patterns[p].usable()) {
            return false;
        }
    }
    return true;
}

void neuronet::learn() {
    std::fputs("Lernphase\n", stdout);
    std::FILE* file = oeffneBilddatei(trainingFile);
    if (file == nullptr) {
        // What was written so far comes first where both streams go to one place.
        std::fflush(stdout);
        std::fputs("Fehler beim Oeffnen der Orginaldatei\n", stderr);
        return;
    }
    lerneAus(file);
    std::fclose(file);
    for (int p = 0; p < patternCount; ++p) {
        patterns[p].print();
    }
    if (einblick_.gewichte) {
        std::fputs(gewichteTabelle(*this).c_str(), stdout);
    }
}

int neuronet::lerneAus(std::FILE* file) {
    int numbers = 0;
    for (int p = 0; p < patternCount; ++p) {
        numbers += patterns[p].set(file);
    }
    train();
    return numbers;
}

void neuronet::lerneBilder(const std::vector<int>& werte) {
    for (int p = 0; p < patternCount; ++p) {
        for (int j = 0; j < neuronCount; ++j) {
            patterns[p].values[j] = patterns[p].konvert_bin_to_bip(
                werte[static_cast<std::size_t>(p) * static_cast<std::size_t>(neuronCount) +
                      static_cast<std::size_t>(j)]);
        }
    }
    train();
}

void neuronet::train() {
    for (int p = 0; p < patternCount; ++p) {
        for (int j = 0; j < neuronCount; ++j) {
            neurons[j].setW(patterns[p].values, j);
        }
    }
}

long long neuronet::energie(const muster& bild) const {
    // Each pair j < k stands twice in the double sum with the same product, so the half of
    // it is the sum over j < k. Unsigned arithmetic: file numbers far from 0 and 1 wrap
    // around, as the machine's integers do, instead of overflowing.
    std::uint64_t sum = 0;
    for (int j = 0; j < neuronCount; ++j) {
        for (int k = j + 1; k < neuronCount; ++k) {
            sum += static_cast<std::uint64_t>(static_cast<std::int64_t>(neurons[j].w[k])) *
                   static_cast<std::uint64_t>(static_cast<std::int64_t>(bild.values[j])) *
                   static_cast<std::uint64_t>(static_cast<std::int64_t>(bild.values[k]));
        }
    }
    return static_cast<long long>(std::uint64_t{0} - sum);
}

template <class Zeigen>
erinnerung neuronet::recall(muster& probe, Zeigen zeigen) {
    std::vector<int> before(static_cast<std::size_t>(neuronCount));
    for (int pass = 0; pass < passLimit; ++pass) {
        zeigen(pass, before);
        for (int p = 0; p < patternCount; ++p) {
            if (patterns[p].compare_to(probe) == 1) {
                return {p, pass};
            }
        }
        for (int j = 0; j < neuronCount; ++j) {
            before[static_cast<std::size_t>(j)] = probe.values[j];
        }
        if (variante_ == abrufVariante::einzeln) {
            einzeln(probe);
            continue;
        }
        // Synchronous update: every neuron sees the probe as it was before this pass.
        for (int j = 0; j < neuronCount; ++j) {
            neurons[j].setIn(before.data());
            probe.values[j] = neurons[j].out;
        }
    }
    return {-1, passLimit - 1};
}

void neuronet::aktualisierung(abrufVariante variante, std::optional<std::uint64_t> saat) {
    variante_ = variante;
    zufall_.reset();
    if (saat) {
        zufall_.emplace(*saat);
    }
    reihenfolge_.clear();
}

void neuronet::einzeln(muster& probe) {
    if (zufall_) {
        reihenfolge_ = series::pickDistinct(neuronCount, neuronCount, *zufall_);
    } else {
        reihenfolge_.resize(static_cast<std::size_t>(neuronCount));
        for (int j = 0; j < neuronCount; ++j) {
            reihenfolge_[static_cast<std::size_t>(j)] = j;
        }
    }
    // Each neuron sees the probe as the ones before it in this pass have left it.
    for (const int j : reihenfolge_) {
        neurons[j].setIn(probe.values);
        probe.values[j] = neurons[j].out;
    }
}

erinnerung neuronet::erinnere(muster& probe) {
    return recall(probe, [](int, const std::vector<int>&) {});
}

void neuronet::identify(muster probe) {
    // The copy made for this call has no storage when memory ran out; its message is out.
    if (!probe.usable()) {
        std::exit(EXIT_FAILURE);
    }
    std::vector<bool> changed;
    // For the explanations: the input's distances, and every picture shown so far.
    std::vector<int> inputDistances;
    std::vector<std::vector<int>> shown;
    bool repeatTold = false;
    const erinnerung ende = recall(probe, [&](int pass, const std::vector<int>& before) {
        if (pass == 0) {
            std::fputs("\n\nEingabe:\n", stdout);
        } else {
            if (einblick_.vorDurchlauf) {
                einblick_.vorDurchlauf();
            }
            std::printf("Iteration %d:\n", pass);
        }
        // Against the picture before this pass's update; pass 0 has none.
        changed.assign(static_cast<std::size_t>(neuronCount), false);
        int changedCount = 0;
        for (int j = 0; pass > 0 && j < neuronCount; ++j) {
            if (probe.values[j] != before[static_cast<std::size_t>(j)]) {
                changed[static_cast<std::size_t>(j)] = true;
                ++changedCount;
            }
        }
        if (einblick_.markieren) {
            probe.print(changed);
        } else {
            probe.print();
        }
        std::vector<int> distances;
        for (int p = 0; p < patternCount; ++p) {
            distances.push_back(abstand(probe, patterns[p]));
        }
        if (pass == 0) {
            inputDistances = distances;
        }
        if (einblick_.energie) {
            std::fputs(energieZeile(energie(probe), changedCount, distances).c_str(), stdout);
        }
        if (einblick_.erklaeren) {
            std::fputs(naechstesZeile(distances).c_str(), stdout);
            const std::vector<int> now(probe.values, probe.values + neuronCount);
            for (std::size_t earlier = 0; !repeatTold && earlier < shown.size(); ++earlier) {
                if (shown[earlier] == now) {
                    std::fputs(wiederholungZeile(static_cast<int>(earlier), pass).c_str(), stdout);
                    repeatTold = true;
                    // Back at the state before last: the cells this pass changed change in
                    // every pass, all of them at once.
                    std::vector<int> kippend;
                    for (int j = 0; j < neuronCount; ++j) {
                        if (changed[static_cast<std::size_t>(j)]) {
                            kippend.push_back(j);
                        }
                    }
                    if (pass - static_cast<int>(earlier) == 2) {
                        std::fputs(pendelZeilen(kippend).c_str(), stdout);
                    }
                }
            }
            shown.push_back(now);
        }
        if (einblick_.summen) {
            // Each neuron still holds the picture before the pass as its inputs.
            for (int j = 0; j < neuronCount; ++j) {
                if (changed[static_cast<std::size_t>(j)]) {
                    std::fputs(summenZeile(j, neurons[j].summe()).c_str(), stdout);
                    if (einblick_.gewichte) {
                        std::fputs(termeZeile(neurons[j]).c_str(), stdout);
                    }
                }
            }
        }
    });
    if (ende.bild >= 0) {
        std::fputs("gefunden!\n", stdout);
        if (einblick_.erklaeren) {
            std::fputs(gefundenZeile(ende.bild, inputDistances).c_str(), stdout);
        }
        return;
    }
    std::printf("Muster wurde nach %d Versuchen nicht identifiziert...\n", passLimit - 1);
}

} // namespace assocmem
