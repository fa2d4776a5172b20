import Kavomark

Sheet {
    component WeekLink: Button { x: 383; y: 650; width: 600; icon: "calendar"; visible: false }

    DaysTable { height: 174; list.visible: false }
    PitbossDailyFiguresLine { objectName: "Line"; x: 16; y: 192; width: 1338; height: 114; visible: false }
    Picture { x: 503; y: 332; width: 360; height: 300; source: "pitboss/emblems/Daily" }
    WeekLink { objectName: "ThisWeekButton" }
    WeekLink { objectName: "LastWeekButton" }
}
