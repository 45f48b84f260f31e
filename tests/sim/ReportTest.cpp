// The HTML report, opened in headless Chromium: its plots are drawn and its pictures shown,
// with nothing fetched from outside the page.
#include "RunSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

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
    return simtest::readFile(dom);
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
        GTEST_SKIP() << "chromium is not installed (scripts/setup-deps.sh browser installs it)";
    }
    simtest::Scratch scratch;
    sim::Options o = simtest::quietRun();
    o.report = scratch.path("report");
    const sim::RunResult r = simtest::run(o);
    ASSERT_EQ(r.status, 0) << r.error;
    const std::string page = o.report + "/index.html";
    const std::string html = simtest::readFile(page);
    // Self-contained: nothing to load from elsewhere.
    EXPECT_EQ(html.find("src=\"http"), std::string::npos);
    EXPECT_EQ(html.find("href=\"http"), std::string::npos);
    EXPECT_NE(html.find("P = Enter Catch Tgt.Name: AUTO"), std::string::npos) << "the HUD";

    const std::string dom = renderedDom(page, scratch);
    ASSERT_NE(dom.find("<svg"), std::string::npos) << dom.substr(0, 400);
    EXPECT_EQ(attribute(dom, "data-plots-drawn"), 6);
    EXPECT_EQ(attribute(dom, "data-pictures-shown"), static_cast<int>(r.record.pictures.size()));
    EXPECT_EQ(r.record.pictures.size(), 3u) << "the hold, the release and the capture";
}

} // namespace
