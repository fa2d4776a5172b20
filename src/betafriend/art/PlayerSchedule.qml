SchedulePage { rowHeight: 274 }
