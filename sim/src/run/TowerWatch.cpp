/*
 * Turns successive readings of one tower into logged events, drawings and summary figures. The two
 * sample slots take turns: a look reads into the slot not current, has the detector compare both,
 * and passes the fresh events to tell. start has to run before the first look, which otherwise
 * would compare against an unread sample.
 */
#include "run/TowerWatch.h"

#include "report/TowerPicture.h"

#include <utility>

namespace sim
{

namespace
{

// Moments of a run that the report shows as drawings of the tower.
const char *const kPictured[] = {"held", "released", "captured", "held on the arms"};

// Whether this event is a moment to draw that has not been drawn for this tower yet.
bool pictured(const Event &e, const Record &record)
{
    // One drawing is kept per label and tower, so a second "captured" of the same tower adds none.
    // A drawing that failed was never stored, so the next such event tries again.
    for (const char *what : kPictured) {
        if (e.event == what) {
            for (const Picture &p : record.pictures) {
                if (p.label == what && p.tower == e.tower) {
                    return false;
                }
            }
            return true;
        }
    }
    return false;
}

} // namespace

TowerWatch::TowerWatch(standin::Sim &sim, OBJHANDLE tower, NameBook &names, std::string label)
    : sim_(sim), probe_(sim, tower, names), detector_(names), label_(std::move(label))
{
}

void TowerWatch::start(EventLog &log, Record *pictures)
{
    probe_.sample(samples_[now_], samples_[1 - now_], Depth::Full);
    fresh_.clear();
    detector_.start(samples_[now_], fresh_);
    tell(samples_[now_], log, pictures);
}

void TowerWatch::look(Depth depth, bool stepped, EventLog &log, Record *pictures)
{
    const Sample &before = samples_[now_];
    Sample &after = samples_[1 - now_];
    probe_.sample(after, before, depth);
    fresh_.clear();
    detector_.detect(before, after, fresh_, stepped);
    tell(after, log, pictures);
    if (stepped) {
        summary_.step(before, after);
    }
    // The swap comes last because before and after refer to the slots by position; until here
    // now() still gives the older sample.
    now_ = 1 - now_;
}

void TowerWatch::tell(const Sample &after, EventLog &log, Record *pictures)
{
    for (Event &e : fresh_) {
        // The label is set first, since pictured compares it with the stored pictures' tower.
        e.tower = label_;
        log.add(e);
        Picture p;
        if (pictures && pictured(e, *pictures)) {
            const VECTOR3 catchPoint = {
                {after[Column::catch_x], after[Column::catch_y], after[Column::catch_z]}};
            const bool known = after.has(Column::catch_y);
            if (drawTower(sim_, probe_.tower(), e.event, known ? &catchPoint : nullptr, p.png,
                          pictures->picture_note)) {
                p.t = e.t;
                p.label = e.event;
                p.tower = label_;
                pictures->pictures.push_back(std::move(p));
            }
        }
    }
}

std::vector<std::string> TowerWatch::summary(const std::vector<Event> &events,
                                             const NameBook &names) const
{
    return summary_.lines(events, now(), names, label_);
}

} // namespace sim
