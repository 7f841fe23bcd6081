// Helpers shared by the session tests, which run the built program with the samples.
#pragma once

#include "common/testing/scratch.h"

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

namespace assocmem {

// The sample file of that name, as the checkout holds it.
inline std::string sample(const std::string& name) {
    std::ifstream file(std::string(EXAMPLES_DIR) + "/" + name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// How often `part` occurs in `text` from `from` on.
inline std::size_t count(const std::string& text, const std::string& part, std::size_t from = 0) {
    std::size_t found = 0;
    for (std::size_t at = text.find(part, from); at != std::string::npos;
         at = text.find(part, at + 1)) {
        ++found;
    }
    return found;
}

// A scratch folder holding the training file and the named samples.
class SampleFolder {
  public:
    explicit SampleFolder(std::initializer_list<const char*> samples) {
        folder_.write("muster", sample("muster"));
        for (const char* name : samples) {
            folder_.write(name, sample(name));
        }
    }
    std::string path() const { return folder_.path().string(); }
    std::string read(const std::string& name) const { return folder_.read(name); }

  private:
    ScratchDirectory folder_;
};

} // namespace assocmem
