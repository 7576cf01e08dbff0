#!/usr/bin/env python3
"""Writes the example app group container, examples/app-group/, playing the host app.

Run it from anywhere: `python3 examples/tools/make_app_group.py`. It writes the snapshot into the
shared defaults, a few pending inbox files, a lunar-line switch and the sticker pictures, all in
the layout the README documents. The data is invented and fixed: it is built around the demo
moment, Monday 2026-12-21 09:30 in Asia/Shanghai (UTC+8 all year), and every identifier is a
name-based UUID, so a run gives the same bytes every time.
"""

import datetime as dt
import json
import pathlib
import shutil
import sys
import uuid

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import stickers  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[1] / "app-group"
GROUP_ID = "group.orvel.widgets"
SNAPSHOT_KEY = "orvel.widgets.snapshot.v1"
SHOW_LUNAR_KEY = "orvel.ledgerCalendar.showLunar.v1"

CST = dt.timezone(dt.timedelta(hours=8))  # Asia/Shanghai has kept UTC+8 without DST since 1991
REFERENCE = dt.datetime(2001, 1, 1, tzinfo=dt.timezone.utc)
DEMO = dt.datetime(2026, 12, 21, 9, 30, tzinfo=CST)
NAMESPACE = uuid.UUID("0B7E1C52-4D36-4F0A-9C1E-6A2D5B8F3E71")


def ident(name):
    return str(uuid.uuid5(NAMESPACE, name)).upper()


def stamp(moment):
    """Seconds since 2001-01-01 UTC, an integer when the moment has no fraction."""
    seconds = (moment - REFERENCE).total_seconds()
    return int(seconds) if seconds == int(seconds) else seconds


def local(day, hour=0, minute=0, second=0.0):
    whole = int(second)
    micro = round((second - whole) * 1_000_000)
    return stamp(dt.datetime(day.year, day.month, day.day, hour, minute, whole, micro, tzinfo=CST))


def present(record):
    """The record without its absent optional fields: those are left out, never written null."""
    return {key: value for key, value in record.items() if value is not None}


def pair(light, dark):
    return {"light": light, "dark": dark}


TODAY = DEMO.date()
DAY = dt.timedelta(days=1)

# ---- Pages ----
WORK, LIFE, HEALTH = ident("page/work"), ident("page/life"), ident("page/health")
PAGES = [
    {"id": WORK, "title": "Work"},
    {"id": LIFE, "title": "生活"},
    {"id": HEALTH, "title": "Health 健康"},
]

# ---- Quick-log templates: every input mode, one built-in note; symbols of the icon set in both
# styles, a legacy "event-" name and a system symbol name, every one of them drawn ----
def quick_log_templates():
    """The quick-log templates: every input mode (one-tap ones that act from the widget and one that
    needs an entry, two timers, a rating, numbers of both meanings, notes), in display order; titles
    in Chinese, in Devanagari and with emoji, as people name them."""
    return {
        "water": {"id": ident("template/water"), "title": "Glass of water",
                  "symbol": "mingcute:regular:drink", "colorRole": "sky", "kind": "water",
                  "inputMode": "oneTap", "isBuiltIn": False, "color": pair(0x3B82C4, 0x6AAEE8)},
        "coffee": {"id": ident("template/coffee"), "title": "咖啡", "symbol": "event-coffee",
                   "colorRole": "amber", "kind": "coffee", "inputMode": "oneTap", "isBuiltIn": False,
                   "color": pair(0xB7793A, 0xD9A066), "needsEntry": False},
        "stretch": {"id": ident("template/stretch"), "title": "योग अभ्यास",
                    "symbol": "mingcute:regular:yoga", "colorRole": "mint", "kind": "stretch",
                    "inputMode": "oneTap", "isBuiltIn": False, "needsEntry": True},
        "focus": {"id": ident("template/focus"), "title": "Focus",
                  "symbol": "mingcute:regular:time", "colorRole": "accent", "kind": "focus",
                  "inputMode": "timer", "isBuiltIn": False, "countdownSeconds": 1500,
                  "tapLogsDuration": False},
        "run": {"id": ident("template/run"), "title": "跑步", "symbol": "mingcute:filled:run",
                "colorRole": "green", "kind": "run", "inputMode": "timer", "isBuiltIn": False,
                "color": pair(0x3DAA6D, 0x5CCB8B), "tapLogsDuration": True},
        "mood": {"id": ident("template/mood"), "title": "Mood", "symbol": "mingcute:filled:emoji",
                 "colorRole": "pink", "kind": "mood", "inputMode": "rating", "isBuiltIn": False,
                 "color": pair(0xD9577E, 0xF07FA1)},
        "weight": {"id": ident("template/weight"), "title": "体重",
                   "symbol": "mingcute:regular:body", "colorRole": "violet", "kind": "weight",
                   "inputMode": "number", "isBuiltIn": False, "color": pair(0x7A5FD1, 0xA18CF0),
                   "numberMeaning": "current", "numberUnit": "kg", "latestNumberValue": 61.4},
        "reading": {"id": ident("template/reading"), "title": "\U0001F4DA Reading",
                    "symbol": "mingcute:regular:book_2", "colorRole": "teal", "kind": "reading",
                    "inputMode": "number", "isBuiltIn": False, "color": pair(0x2A9D8F, 0x4CC2B4),
                    "numberMeaning": "increment", "numberUnit": "pages"},
        "diary": {"id": ident("template/diary"), "title": "日记 \u270D\uFE0F",
                  "symbol": "mingcute:regular:quill_pen", "colorRole": "accent", "kind": "note",
                  "inputMode": "note", "isBuiltIn": True},
        "gratitude": {"id": ident("template/gratitude"), "title": "Three good things",
                      "symbol": "heart", "colorRole": "coral",
                      "kind": "gratitude", "inputMode": "note", "isBuiltIn": False},
    }


TEMPLATES = quick_log_templates()


def tid(name):
    return TEMPLATES[name]["id"]


# The default page shows the quick log's every case in its first eight cells (what a medium widget
# shows): one-tap buttons, the running countdown, a timer blocked by it, a rating, a number, a note
# and a one-tap template that needs an entry; a large widget adds a current value and an empty note.
RECORD_PAGES = [
    {"id": LIFE, "templateIDs": [tid(n) for n in ("water", "coffee", "focus", "run", "mood",
                                                  "reading", "diary", "stretch", "weight",
                                                  "gratitude")]},
    {"id": HEALTH, "templateIDs": [tid(n) for n in ("run", "weight", "water", "reading",
                                                    "gratitude")]},
]
LEGACY_WEEK_SELECTION = {
    "pages": [{"id": HEALTH, "templateIDs": [tid(n) for n in ("run", "weight", "reading")]}],
    "defaultTemplateIDs": [tid(n) for n in ("water", "focus", "mood", "reading")],
}

# ---- Records: five weeks up to the demo moment ----
FIRST_RECORD_DAY = dt.date(2026, 11, 16)
RATING_NAMES = {1: "Rough", 2: "Low", 3: "Okay", 4: "Good", 5: "Great"}
FOCUS_TODAY = ident("record/focus/2026-12-21")


def quick_log_morning(add):
    """Today's pages read and the morning's diary note, for the quick log's status lines."""
    add("reading", "2026-12-21", local(TODAY, 7, 5), numberValue=12.5, numberMeaning="increment",
        numberUnit="pages")
    add("diary", "2026-12-21", local(TODAY, 8, 40), isAllDay=False)


def records():
    out = []

    def add(name, key, occurred, **fields):
        template = TEMPLATES[name]
        record = {"id": ident(f"record/{name}/{key}"), "templateID": template["id"],
                  "kind": template["kind"], "occurredAt": occurred,
                  "inputMode": template["inputMode"]}
        record.update(fields)
        out.append(record)

    day, index = FIRST_RECORD_DAY, 0
    while day < TODAY:
        weekday = day.weekday() < 5
        for n, (h, m) in enumerate([(8, 10), (10, 40), (13, 20), (15, 50), (18, 30), (20, 45)]
                                   [:3 + index * 5 % 4]):
            add("water", f"{day}/{n}", local(day, h, m))
        if weekday or index % 3 == 0:
            add("coffee", f"{day}/0", local(day, 8, 5))
        if weekday:
            start = local(day, 9, 40)
            if index % 2:
                # Paused once: two running stretches.
                add("focus", f"{day}", start, durationSeconds=1500,
                    timeIntervals=[{"start": start, "duration": 900},
                                   {"start": start + 1200, "duration": 600}])
            else:
                add("focus", f"{day}", start, durationSeconds=1500,
                    timeIntervals=[{"start": start, "duration": 1500}])
        if index % 3 == 0:
            add("run", f"{day}", local(day, 6, 40), durationSeconds=1800 + index % 4 * 300)
        rating = 1 + (index * 3 + 2) % 5
        add("mood", f"{day}", local(day, 21, 30), rating=rating,
            ratingName=RATING_NAMES[rating], ratingGoodness=(rating - 1) / 4)
        if index % 2 == 0:
            add("weight", f"{day}", local(day, 7, 30), numberValue=round(62.5 - index * 0.03, 1),
                numberMeaning="current", numberUnit="kg")
        if index % 5 != 4:
            add("reading", f"{day}", local(day, 22, 10), numberValue=float(12 + index * 7 % 29),
                numberMeaning="increment", numberUnit="pages")
        if index % 7 == 6:
            # A whole-day note, written by an older host app without a template identifier: it
            # belongs to the built-in template of its kind.
            out.append({"id": ident(f"record/diary/{day}"), "kind": "note",
                        "occurredAt": local(day), "isAllDay": True})
        elif index % 4 != 3:
            add("diary", f"{day}", local(day, 22, 30), isAllDay=False)
        if index % 3 == 1:
            add("gratitude", f"{day}", local(day, 22, 40))
        day, index = day + DAY, index + 1

    # This morning, up to the demo moment.
    add("run", "2026-12-21", local(TODAY, 6, 45), durationSeconds=1920,
        timeIntervals=[{"start": local(TODAY, 6, 45), "duration": 1920}])
    add("weight", "2026-12-21", local(TODAY, 7, 30), numberValue=61.4, numberMeaning="current",
        numberUnit="kg")
    add("water", "2026-12-21/0", local(TODAY, 7, 52))
    add("coffee", "2026-12-21/0", local(TODAY, 8, 5))
    add("mood", "2026-12-21", local(TODAY, 8, 15), rating=4, ratingName="Good",
        ratingGoodness=0.75)
    quick_log_morning(add)
    # The record that the running focus timer fills when it stops.
    out.append({"id": FOCUS_TODAY, "templateID": tid("focus"), "kind": "focus",
                "occurredAt": local(TODAY, 9, 10), "inputMode": "timer"})
    return out


def week_records():
    """The week widget's cases beyond the daily records: pages read this morning, so the number
    row shows a value today, and taps dated later this week (a host app whose clock ran ahead),
    which the week must draw as empty future days without letting them widen its range."""
    def record(name, key, occurred, **fields):
        template = TEMPLATES[name]
        return {"id": ident(f"record/{name}/{key}"), "templateID": template["id"],
                "kind": template["kind"], "occurredAt": occurred,
                "inputMode": template["inputMode"], **fields}

    return [
        record("reading", "2026-12-21", local(TODAY, 7, 40), numberValue=18.0,
               numberMeaning="increment", numberUnit="pages"),
        record("water", "2026-12-24/future", local(TODAY + 3 * DAY, 8, 0)),
        record("reading", "2026-12-23/future", local(TODAY + 2 * DAY, 22, 10), numberValue=240.0,
               numberMeaning="increment", numberUnit="pages"),
    ]


RUNNING_TIMER = {"templateID": tid("focus"), "recordID": FOCUS_TODAY,
                 "occurredAt": local(TODAY, 9, 10), "startedAt": local(TODAY, 9, 10),
                 "pausedElapsedSeconds": 0, "countdownSeconds": 1500}
ACTIVE_TIMER = {"title": "Focus", "startedAt": local(TODAY, 9, 10), "pausedElapsedSeconds": 0,
                "segmentStartedAt": local(TODAY, 9, 10)}

# ---- Sticker calendar: the diary's stickers in November and December, a few of another ----
STICKER_IDS = [s[0] for s in stickers.STICKERS]


def sticker_calendar(all_records):
    days = []
    diary_days = {}
    for record in all_records:
        if record["kind"] == "note":
            moment = REFERENCE + dt.timedelta(seconds=record["occurredAt"])
            diary_days.setdefault(moment.astimezone(CST).date(), []).append(record)
    for index, (day, notes) in enumerate(sorted(diary_days.items())):
        count = 1 + index * 5 % 4
        if index % 9 == 4:
            count = 5  # more stickers than a cell draws: the cell shows a "+" badge
        ids = [STICKER_IDS[(index + k * 2) % len(STICKER_IDS)] for k in range(count)]
        days.append({"templateID": tid("diary"), "date": local(day, 12), "recordCount": len(notes),
                     "stickerCount": count + (2 if count == 5 else 0), "stickerIDs": ids})
    for k, day in enumerate([dt.date(2026, 12, 3), dt.date(2026, 12, 12), dt.date(2026, 12, 19)]):
        days.append({"templateID": tid("gratitude"), "date": local(day, 12), "recordCount": 1,
                     "stickerCount": 1, "stickerIDs": [STICKER_IDS[(k + 1) % 6]]})
    return {"month": local(dt.date(2026, 12, 1)), "days": days}


# ---- Agenda ----
def agenda_item(key, title, day, start, minutes=None, page=None, done=False, all_day=False,
                color=None, role="accent", series=None, completed_at=None):
    item = {"id": ident(f"agenda/{key}"), "title": title,
            "scheduledAt": local(day) if all_day else local(day, *start),
            "durationMinutes": minutes, "colorRole": role, "isDone": done, "isAllDay": all_day,
            "color": color, "pageIDs": page}
    if series is not None:
        item.update(repeats=True, occurrence=occurrence(series, day, start))
    item["widgetCompletedAt"] = completed_at
    return present(item)


def occurrence(series, day, start):
    return {"seriesID": ident(f"series/{series}"), "date": local(day, *start),
            "sourceTaskID": ident(f"task/{series}")}


STANDUP_TODAY = "standup/2026-12-21"
TOMORROW, D23, D25, D28 = TODAY + DAY, TODAY + 2 * DAY, TODAY + 4 * DAY, TODAY + 7 * DAY
PURPLE = pair(0x8E63CE, 0xB08CF0)
GREEN = pair(0x3DAA6D, 0x5CCB8B)
AGENDA = [
    agenda_item("groceries/2026-12-20", "Grocery run", TODAY - DAY, (10, 0), 60, [LIFE],
                done=True),
    agenda_item("parents/2026-12-20", "给爸妈打电话", TODAY - DAY, (20, 0), 30, [LIFE], done=True),
    agenda_item("run/2026-12-21", "晨跑", TODAY, (6, 45), 30, [LIFE, HEALTH], done=True,
                color=GREEN, series="run"),
    agenda_item("landlord", "الرد على المالك", TODAY, (8, 30), None, [LIFE]),
    agenda_item(STANDUP_TODAY, "Stand-up", TODAY, (9, 0), 15, [WORK], series="standup"),
    agenda_item("power-bill", "交电费", TODAY, (0, 0), None, [LIFE], all_day=True, role="coral"),
    agenda_item("code-freeze", "Code freeze for 2.4 \u2744\uFE0F", TODAY, (0, 0), None, [WORK],
                all_day=True),
    agenda_item("design-review", "设计评审", TODAY, (10, 30), 90, [WORK], color=PURPLE),
    agenda_item("lunch", "Lunch with Mei", TODAY, (12, 0), 60, [LIFE]),
    agenda_item("tangyuan", "Buy 汤圆 for 冬至", TODAY, (13, 30), 0, []),
    agenda_item("dentist", "Dentist", TODAY, (15, 0), 45, [LIFE], role="coral"),
    agenda_item("report/2026-12-21", "写周报", TODAY, (16, 30), 60, [WORK], series="report"),
    agenda_item("yoga/2026-12-21", "Yoga", TODAY, (19, 30), 60, [LIFE, HEALTH], color=GREEN,
                series="yoga"),
    agenda_item("berlin", "Call with the Berlin team", TODAY, (22, 0), 45, [WORK]),
    agenda_item("migration", "服务器迁移", TODAY, (23, 30), 120, [WORK], color=PURPLE),
    agenda_item("standup/2026-12-22", "Stand-up", TOMORROW, (9, 0), 15, [WORK],
                series="standup"),
    agenda_item("dinner", "冬至家宴", TOMORROW, (18, 30), 120, [LIFE], role="coral"),
    agenda_item("offsite", "Annual planning offsite", D23, (9, 0), 2880, [WORK], color=PURPLE),
    agenda_item("yoga/2026-12-23", "Yoga", D23, (19, 30), 60, [LIFE, HEALTH], color=GREEN,
                series="yoga"),
    agenda_item("gifts", "圣诞礼物", D25, (0, 0), None, [LIFE], all_day=True),
    agenda_item("standup/2026-12-25", "Stand-up", D25, (9, 0), 15, [WORK], series="standup"),
    agenda_item("standup/2026-12-28", "Stand-up", D28, (9, 0), 15, [WORK], series="standup"),
    agenda_item("report/2026-12-28", "写周报", D28, (16, 30), 60, [WORK], series="report"),
    agenda_item("hike", "New Year's Day hike", dt.date(2027, 1, 1), (0, 0), None, [LIFE, HEALTH],
                all_day=True),
]



def timeline_agenda():
    """Timed to-dos for the timeline strip at the demo moment: with the morning's items they
    need three lanes and still leave one without a lane; the moment's title has digits, another is
    in Arabic."""
    return [
        agenda_item("interview", "مراجعة التقرير", TODAY, (10, 0), 60, [WORK]),
        agenda_item("sprint-planning", "Sprint planning", TODAY, (10, 45), 60, [WORK],
                    color=GREEN),
        agenda_item("vendor-call", "Vendor call", TODAY, (10, 50), 30, [WORK], role="coral"),
        agenda_item("bank-call", "Call 95588 about the card", TODAY, (14, 0), None, [LIFE]),
    ]

# ---- Checklists ----
def step(key, title, done=False, in_place=True, label=None, completed_at=None):
    return present({"id": ident(f"step/{key}"), "title": title, "isDone": done,
                    "ticksInPlace": in_place, "progressLabel": label,
                    "widgetCompletedAt": completed_at})


def todo(key, title, done=False, start=None, end=None, all_day=None, steps=None, counts=None,
         series=None, completed_at=None):
    step_count, completed_steps = counts or (None, None)
    return present({"id": ident(f"todo/{key}"), "title": title, "scheduledAt": start,
                    "isDone": done, "widgetCompletedAt": completed_at,
                    "occurrence": occurrence(*series) if series else None,
                    "scheduledEndAt": end, "isAllDay": all_day, "steps": steps,
                    "stepCount": step_count, "completedStepCount": completed_steps})


DECK = "deck"
MOCKUPS_STEP = "deck/mockups"
# A moment ago: what the widget ticked then still shows, ticked, at the demo moment.
JUST_TICKED = local(TODAY, 9, 29, 59)


def checklist():
    """The snapshot's own checklist, which the widget shows without a configuration: open and
    done to-dos (one ticked a moment ago), a timed one of today, an overdue timed one that
    repeats, an overdue all-day one, undated and later ones, and small steps that tick in place
    or not, with more open steps than a large widget lists; titles in Thai and with an emoji
    sequence."""
    return [
        todo(DECK, "Prepare the design review deck", start=local(TODAY, 10),
             end=local(TODAY, 10, 30), all_day=False, counts=(8, 1), steps=[
                 step("deck/feedback", "Collect feedback", done=True),
                 step(MOCKUPS_STEP, "Update mockups"),
                 step("deck/export", "Export PDF"),
                 step("deck/room", "Book room 3F", in_place=False, label="in the office app"),
                 step("deck/rehearse", "Rehearse the demo"),
                 step("deck/agenda", "Send the agenda")]),
        todo("review-prs", "Review pull requests", start=local(TODAY, 8), end=local(TODAY, 9),
             all_day=False, series=("review-prs", TODAY, (8, 0))),
        todo("morning-pages", "Run \U0001F3C3\u200D\u2640\uFE0F 5 km", done=True, start=local(TODAY, 7),
             end=local(TODAY, 7, 20), all_day=False, completed_at=JUST_TICKED),
        todo("passport", "换护照", start=local(TODAY - 3 * DAY), all_day=True, counts=(5, 1),
             steps=[step("passport/photos", "照片", done=True),
                    step("passport/form", "Fill in the form"),
                    step("passport/appointment", "预约", in_place=False, label="1/2")]),
        todo("plants", "รดน้ำต้นไม้ \U0001FAB4"),
        todo("menu", "冬至 dinner menu", start=local(TOMORROW), all_day=True, counts=(2, 0),
             steps=[step("menu/dumplings", "饺子"), step("menu/tangyuan", "汤圆")]),
        todo("tax", "Tax return", done=True, start=local(TODAY - DAY), all_day=True),
    ]


def checklists():
    """The pages' checklists, which a configured widget picks from."""
    return [
        {"pageID": WORK, "planID": ident("plan/release"), "title": "Release 2.4", "items": [
            todo("notes", "Write release notes", start=local(TODAY), all_day=True, counts=(3, 1),
                 steps=[step("notes/draft", "Draft", done=True),
                        step("notes/review", "Review", label="waiting for 王磊"),
                        step("notes/publish", "Publish")]),
            todo("qa", "QA sign-off", start=local(TODAY, 14), end=local(TODAY, 15),
                 all_day=False),
            todo("roadmap", "Update the roadmap", done=True)]},
        {"pageID": WORK, "planID": ident("plan/onboarding"), "title": "Team onboarding",
         "items": []},
        {"pageID": LIFE, "planID": ident("plan/errands"), "title": "周末杂事", "items": [
            todo("dry-cleaning", "Pick up dry cleaning", start=local(TODAY - 2 * DAY),
                 all_day=True),
            todo("new-year", "买年货", start=local(dt.date(2027, 1, 2)), all_day=True,
                 counts=(3, 0), steps=[step("new-year/couplets", "春联"),
                                       step("new-year/snacks", "零食"),
                                       step("new-year/tea", "茶叶")]),
            todo("bike", "Fix the bike light")]},
    ]


THEME = {
    "accent": pair(0xE0683A, 0xF08A5D),
    "background": pair(0xFFF9F2, 0x1E1B18),
    "ink": pair(0x2B2420, 0xF3ECE4),
    "mutedInk": pair(0x8A7F76, 0xA59A90),
    "separator": pair(0xEADFD3, 0x3A332D),
    "overdue": pair(0xD64545, 0xFF6B6B),
    "coral": pair(0xF27059, 0xFF8A75),
}

# ---- Calendar days: lunar dates (from the Chinese calendar), solar terms, festivals ----
LUNAR_MONTHS = {10: "十月", 11: "冬月", 12: "腊月"}
LUNAR_DAYS = (["初" + d for d in "一二三四五六七八九十"] + ["十" + d for d in "一二三四五六七八九"]
              + ["二十"] + ["廿" + d for d in "一二三四五六七八九"] + ["三十"])
# First days of the lunar months in this stretch (Asia/Shanghai).
LUNAR_MONTH_STARTS = [(dt.date(2026, 11, 9), 10), (dt.date(2026, 12, 9), 11),
                      (dt.date(2027, 1, 8), 12)]
SOLAR_TERMS = {dt.date(2026, 12, 7): "大雪", dt.date(2026, 12, 22): "冬至",
               dt.date(2027, 1, 5): "小寒"}
FESTIVALS = {dt.date(2026, 12, 24): ["平安夜"], dt.date(2026, 12, 25): ["圣诞节"],
             dt.date(2027, 1, 1): ["元旦"], dt.date(2027, 1, 15): ["腊八节"]}
HOLIDAYS = {dt.date(2027, 1, 1), dt.date(2027, 1, 2), dt.date(2027, 1, 3)}


def calendar_days():
    out = {}
    day = dt.date(2026, 12, 1)
    while day <= dt.date(2027, 1, 17):
        start, month = [s for s in LUNAR_MONTH_STARTS if s[0] <= day][-1]
        index = (day - start).days
        key = day.isoformat()
        decoration = {"dayKey": key, "lunarMonthDay": LUNAR_MONTHS[month] + LUNAR_DAYS[index],
                      "lunarDay": LUNAR_MONTHS[month] if index == 0 else LUNAR_DAYS[index],
                      "isLunarFirstDay": index == 0, "festivals": FESTIVALS.get(day, [])}
        if day in SOLAR_TERMS:
            decoration["solarTerm"] = SOLAR_TERMS[day]
        if day in HOLIDAYS:
            decoration["statutoryStatus"] = "holiday"
        out[key] = decoration
        day += DAY
    return out


def snapshot():
    all_records = records() + week_records()
    return {
        "templates": list(TEMPLATES.values()),
        "stickerCalendar": sticker_calendar(all_records),
        "records": all_records,
        "agenda": AGENDA + timeline_agenda(),
        "checklistTitle": "Today",
        "checklistPlanID": ident("plan/today"),
        "checklist": checklist(),
        "theme": THEME,
        "pages": PAGES,
        "checklists": checklists(),
        "recordPages": RECORD_PAGES,
        "defaultRecordPageID": LIFE,
        "runningTimer": RUNNING_TIMER,
        "activeTimer": ACTIVE_TIMER,
        "legacyWeekSelection": LEGACY_WEEK_SELECTION,
        "ledgerDayStartHour": 4,
        "ledgerFirstWeekday": 2,
        "showsLunarCalendar": True,
        "showsStatutoryHolidays": True,
        "calendarDays": calendar_days(),
    }


# ---- Pending inbox files, as the widgets would have written them just before the demo ----
def inbox_files():
    standup = next(i for i in AGENDA if i["id"] == ident(f"agenda/{STANDUP_TODAY}"))
    action_id = ident("action/water/2026-12-21")
    return {
        f"TaskCompletionInbox/{standup['id']}.json": {
            "taskID": standup["id"], "isDone": True, "requestedAt": local(TODAY, 9, 29, 58.5),
            "occurrence": standup["occurrence"]},
        f"StepCompletionInbox/{ident('step/' + MOCKUPS_STEP)}.json": {
            "taskID": ident(f"todo/{DECK}"), "stepID": ident(f"step/{MOCKUPS_STEP}"),
            "isDone": True, "requestedAt": JUST_TICKED},
        f"QuickActionInbox/{action_id}.json": {
            "id": action_id, "recordID": ident("record/water/2026-12-21/1"),
            "template": TEMPLATES["water"], "kind": "record", "date": local(TODAY, 9, 29, 56),
            "workspacePageID": LIFE, "isApplied": False},
    }


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


def main():
    for folder in ("Library", "TaskCompletionInbox", "StepCompletionInbox", "QuickActionInbox"):
        shutil.rmtree(ROOT / folder, ignore_errors=True)
    defaults = ROOT / "Library" / "Preferences" / GROUP_ID
    write(defaults / SNAPSHOT_KEY, json.dumps(snapshot(), ensure_ascii=False, indent=2) + "\n")
    write(defaults / SHOW_LUNAR_KEY, "true")
    for name, record in inbox_files().items():
        write(ROOT / name, json.dumps(record, ensure_ascii=False, indent=2) + "\n")
    images = ROOT / "Library" / "Caches" / "StickerCalendar-v1"
    images.mkdir(parents=True)
    stickers.write_all(images)


if __name__ == "__main__":
    main()
