-- Shared reports carry their category id from one church to another, and the programs know 44 to
-- 47 by number, so these ids are the same in every database.
insert into csreportcategory (categoryid, formid, categoryname, categorydesc) values
    (40, 1, 'Check-Out Log',          'Who was checked in and out, when, and with which adult.'),
    (41, 2, 'Checked In',             'Who is checked in now, by event and room.'),
    (42, 3, 'Rooms',                  'The rooms and the events held in them.'),
    (43, 4, 'Events',                 'The schedule of check-in events.'),
    (44, 5, 'Name Badges',            'The badges that are printed at check-in.'),
    (45, 6, 'Claim Tickets',          'The tickets with which an adult collects a child.'),
    (46, 7, 'Drop-Off Item Tags',     'The tags for bags and other things left with a child.'),
    (47, 8, 'User Security',          'The user accounts and their rights.'),
    (48, 9, 'Authorized Individuals', 'Who may check whom in and out.');

update csreportcategory set module = 's', shareable = 1;
