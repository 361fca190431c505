#pragma once
// The scale of the profile graphs: each shows V thou around a centre c of its
// element (vertical in the upper row, horizontal in the lower row).

#include <vector>

#include "record/measurement_record.h"

namespace qv {

struct ProfileScale {
    float range = 12.2f;           // V
    Alignment centre{0.0f, 0.0f};  // c of the horizontal and the vertical element
};

// Running minimum and maximum of both elements over everything a set of
// graphs shows, with the alarm band's edges when it has one.
class ProfileExtent {
  public:
    void Add(const Alignment* points, int n);
    // The band −L … +L, with 0.3 thou to spare, counts in both elements.
    void AddBand(float limit);
    // c per element; V = 1.05 × the larger span, at least minimumRange.
    ProfileScale Scale(float minimumRange) const;

  private:
    Alignment min_{1000.0f, 1000.0f};
    Alignment max_{-1000.0f, -1000.0f};
};

// The smallest V a doming graph shows: more when the window starts late.
float DomingMinimumRange(float forwardWindowStart);
inline constexpr float kProfileMinimumRange = 12.2f;

// One graph: its box and the scale of its element.
struct ProfileGraph {
    int left = 0, top = 0, width = 0, height = 0;
    float centre = 0.0f;  // c of the element drawn
    float range = 12.2f;  // V
};

// y of a value: the upper row draws positive values downwards, the lower row upwards.
int ProfileY(const ProfileGraph& g, float value, bool downwards);

// Label step N of the value axis.
int ValueLabelStep(float range, bool metric);
// The integer values inside the graph that are multiples of step.
std::vector<int> ValueAxisValues(const ProfileGraph& g, int step);
// step, or the next larger round step whose labels stand labelHeight apart
// in a graph height pixels high showing range thou.
int ReadableLabelStep(int step, float range, int height, int labelHeight);

}  // namespace qv
