// The progress bar on a terminal, and printing around it.
#ifndef SIM_OUTPUT_PROGRESS_H
#define SIM_OUTPUT_PROGRESS_H

#include <chrono>
#include <cstdio>
#include <string>

namespace sim
{

class Progress
{
public:
    // The bar goes to err and shows only when err is a terminal and enabled is true.
    Progress(std::FILE *out, std::FILE *err, bool enabled);
    ~Progress();
    Progress(const Progress &) = delete;
    Progress &operator=(const Progress &) = delete;

    // The run goes from 0 to end seconds of simulation time.
    void start(double end);
    // Called every step; draws at most a few times a second, once the run has taken long
    // enough to want a bar.
    void update(double simt);
    // Prints a line to out (to err when to_err), keeping the bar below it.
    void print(const std::string &line, bool to_err = false);
    // Removes the bar.
    void finish();

private:
    void draw(double simt);
    void clear();

    std::FILE *out_;
    std::FILE *err_;
    bool enabled_;
    bool shown_ = false;
    double end_ = 0;
    double last_simt_ = 0;
    unsigned long calls_ = 0;
    std::chrono::steady_clock::time_point start_, last_draw_;
};

} // namespace sim

#endif
