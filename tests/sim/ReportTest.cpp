// The HTML report, opened in headless Chromium: its plots are drawn and its pictures shown,
// with nothing fetched from outside the page.
#include "RunSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <sstream>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace
{

bool runningAsRoot()
{
#ifdef _WIN32
    return false;
#else
    return geteuid() == 0;
#endif
}

bool haveChromium()
{
#ifdef _WIN32
    return false;
#else
    return std::system("command -v chromium >/dev/null 2>&1") == 0;
#endif
}

// Under CI (CI=true) the test command installs Chromium first (scripts/setup-deps.sh browser),
// so there its absence is a fault, not a reason to skip. Windows builds never have it.
bool chromiumExpected()
{
#ifdef _WIN32
    return false;
#else
    const char *ci = std::getenv("CI");
    return ci != nullptr && std::string(ci) == "true";
#endif
}

// The page as Chromium leaves it after loading.
std::string renderedDom(const std::string &page, const simtest::Scratch &scratch)
{
    const std::string dom = scratch.path("dom.html");
    const std::string command =
        std::string("chromium --headless --disable-gpu ") +
        (runningAsRoot() ? "--no-sandbox " : "") +
        "--disable-background-networking --disable-component-update --disable-sync "
        "--no-first-run --user-data-dir='" +
        scratch.path("profile") + "' --dump-dom 'file://" + page + "' >'" + dom + "' 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return simtest::readBytes(dom);
}

// The numbers of an attribute that holds them apart by blanks.
std::vector<int> numbers(const std::string &dom, const char *name)
{
    std::smatch m;
    const std::regex re(std::string(name) + "=\"([0-9 ]*)\"");
    std::vector<int> out;
    if (std::regex_search(dom, m, re)) {
        std::istringstream in(m[1].str());
        for (int n; in >> n;) {
            out.push_back(n);
        }
    }
    return out;
}

int attribute(const std::string &dom, const char *name)
{
    std::smatch m;
    const std::regex re(std::string(name) + "=\"([0-9]+)\"");
    return std::regex_search(dom, m, re) ? std::stoi(m[1]) : -1;
}

TEST(Report, RendersItsPlotsAndPicturesInABrowser)
{
    if (!haveChromium()) {
        ASSERT_FALSE(chromiumExpected()) << "chromium is not installed, and CI installs it";
        GTEST_SKIP() << "chromium is not installed (scripts/setup-deps.sh browser installs it)";
    }
    simtest::Scratch scratch;
    sim::Options o = simtest::quietRun();
    o.report = scratch.path("report");
    const sim::RunResult r = simtest::run(o);
    ASSERT_EQ(r.status, 0) << r.error;
    const std::string page = o.report + "/index.html";
    const std::string html = simtest::readBytes(page);
    // Self-contained: nothing to load from elsewhere.
    EXPECT_EQ(html.find("src=\"http"), std::string::npos);
    EXPECT_EQ(html.find("href=\"http"), std::string::npos);
    EXPECT_NE(html.find("P = Enter Catch Tgt.Name: AUTO"), std::string::npos) << "the HUD";

    const std::string dom = renderedDom(page, scratch);
    ASSERT_NE(dom.find("<svg"), std::string::npos) << dom.substr(0, 400);
    // The six plots and the closing-in plot of the capture.
    EXPECT_EQ(attribute(dom, "data-plots-drawn"), 7);
    EXPECT_EQ(attribute(dom, "data-pictures-shown"), static_cast<int>(r.record.pictures.size()));
    EXPECT_EQ(r.record.pictures.size(), 3u) << "the hold, the release and the capture";
}

// At night the pictures show a dark sky, and the floodlights that are on light the tower.
TEST(Report, PicturesAtNightAreDarkAndLitByTheTowersLamps)
{
    if (!haveChromium()) {
        ASSERT_FALSE(chromiumExpected()) << "chromium is not installed, and CI installs it";
        GTEST_SKIP() << "chromium is not installed (scripts/setup-deps.sh browser installs it)";
    }
    simtest::Scratch scratch;
    sim::Options o = simtest::quietRun();
    o.scenario = "Vardon/Two towers";
    o.end = 1;
    o.report = scratch.path("report");
    const sim::RunResult r = simtest::run(o);
    ASSERT_EQ(r.status, 0) << r.error;
    ASSERT_EQ(r.last.code(sim::Column::floodlight_active), 1) << "a night with the lights on";
    ASSERT_FALSE(r.record.pictures.empty());
    const std::string dom = renderedDom(o.report + "/index.html", scratch);
    const std::vector<int> sky = numbers(dom, "data-picture-sky");
    const std::vector<int> lit = numbers(dom, "data-picture-lit");
    ASSERT_EQ(sky.size(), r.record.pictures.size());
    ASSERT_EQ(lit.size(), r.record.pictures.size());
    for (std::size_t i = 0; i < sky.size(); ++i) {
        EXPECT_LT(sky[i], 40) << r.record.pictures[i].label << ": a dark sky";
        EXPECT_GT(lit[i], 50) << r.record.pictures[i].label << ": lamps and what they light";
    }
}

// The catch heights span a hundred metres; the closing-in plot shows the last ten on a
// scale of their own, so that the miss can be read off it.
TEST(Report, TheLastMetresBeforeTheCaptureHaveAPlotOfTheirOwn)
{
    simtest::Scratch scratch;
    sim::Options o = simtest::quietRun();
    o.report = scratch.path("report");
    const sim::RunResult r = simtest::run(o);
    ASSERT_EQ(r.status, 0) << r.error;
    const std::string html = simtest::readBytes(o.report + "/index.html");
    const std::size_t at = html.find("<h3>Closing in");
    ASSERT_NE(at, std::string::npos);
    const std::string svg = html.substr(at, html.find("</svg>", at) - at);
    std::vector<double> ticks;
    const std::regex label("text-anchor=\"end\">([-0-9.]+)<");
    for (std::sregex_iterator i(svg.begin(), svg.end(), label), end; i != end; ++i) {
        ticks.push_back(std::stod((*i)[1].str()));
    }
    ASSERT_GE(ticks.size(), 3u);
    const auto [lo, hi] = std::minmax_element(ticks.begin(), ticks.end());
    EXPECT_LE(*hi - *lo, 12.0) << "the last ten metres fill the plot";
    EXPECT_LE(ticks[1] - ticks[0], 2.0) << "a tick every metre or two";
}

} // namespace
