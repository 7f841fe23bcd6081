// The steps a watched algorithm reports, written down by the observer of a watched run and
// nothing else, so that a test can take a view through them one by one:
//
//   const std::vector<queens::damenZug> steps = recordedSteps(queens::damenSuche{...},
//       [&](auto& beobachter) { queens::dame(4, board, 4, 4, beobachter); });
#pragma once

#include <vector>

// What an observer needs of its run, and no more: the description and the steps.
template <class Search>
class StepRecorder {
  public:
    using stepType = typename Search::types::step;
    using countType = typename Search::types::counts;
    static constexpr int callsPerLook = 4096;

    explicit StepRecorder(const Search& search) : search_(search) {}
    const Search& search() const { return search_; }
    void report(const stepType& step) { steps.push_back(step); }
    void look(const countType&) {}
    void end(const countType&) {}

    std::vector<stepType> steps;

  private:
    const Search& search_;
};

// Runs the algorithm, a callable that takes the observer, with the search's watched observer.
template <class Search, class Algorithm>
std::vector<typename Search::types::step> recordedSteps(const Search& search, Algorithm algorithm) {
    StepRecorder<Search> recorder(search);
    typename Search::types::template observer<StepRecorder<Search>, true> observer(recorder);
    algorithm(observer);
    return recorder.steps;
}
