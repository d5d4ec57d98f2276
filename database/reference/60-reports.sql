-- The standard reports. Their templates and pictures are in the reports folder.
insert into csreportlist
    (categoryid, sortorder, reportname, reportfile, reportguid, reportdesc, fieldlist, `system`, optionid, createdby)
values
    (42, 1, 'Room List', 'RoomList.fr3', '{6B0F5C2E-3A41-4E8B-9D1C-2F7A4C8E5B13}',
     'Every room with its number, description, capacity, alert threshold and whether its staff are alerted.',
     '', 1, 0, 'Harbane'),
    (42, 2, 'Rooms and Events', 'RoomsAndEvents.fr3', '{C47D2E85-19A6-4B3F-8E50-D6A9F1B2C738}',
     'Each room with the events that use it, their days and their times.', '', 1, 1, 'Harbane');

-- The user editor opens the user security report by this id.
insert into csreportlist
    (reportid, categoryid, sortorder, reportname, reportfile, reportguid, reportdesc, fieldlist, `system`, optionid,
     createdby)
values
    (302, 47, 1, 'User Security', 'UserSecurity.fr3', '{A1D7C3F0-58E2-4B6A-9C47-3E1B0D9F2A64}',
     'Each user''s account, and every right that the user editor offers, granted or not.', '', 1, 0, 'Harbane');

insert into csreportlist
    (categoryid, sortorder, reportname, reportfile, reportguid, reportdesc, fieldlist, `system`, optionid, createdby)
values
    (48, 1, 'Authorized Adults by Person', 'AuthorizedAdultsByPerson.fr3', '{0C5E9B42-7D1A-4F36-8E2B-5A9D3C6F1E08}',
     'Each person, with the adults who may collect them.', '', 1, 0, 'Harbane'),
    (48, 2, 'People by Authorized Adult', 'PeopleByAuthorizedAdult.fr3', '{93B4E1D7-2C6F-4A85-B0E9-7F1D4A2C8B35}',
     'Each adult, with the people whom they may collect.', '', 1, 1, 'Harbane'),
    (48, 3, 'Withdrawn Authorizations', 'WithdrawnAuthorizations.fr3', '{5F2A8C61-E93B-4D07-A4C2-1B6E8D9F3A70}',
     'Each person, with the adults whose authorization was withdrawn.', '', 1, 2, 'Harbane');

insert into csreportlist
    (categoryid, sortorder, reportname, reportfile, reportguid, reportdesc, fieldlist, `system`, optionid, createdby)
values
    (41, 1, 'Room Roster', 'RoomRoster.fr3', '{D24B7E90-6A1C-4C53-9F8E-0B3A5D7C2E61}',
     'A page for each event and room, with each child, the code, the allergies and the adult who checked them in.',
     '', 1, 0, 'Harbane'),
    (41, 2, 'Checked-In List', 'CheckedInList.fr3', '{7E61A3B5-C2D8-4F94-8A07-E5B9C1D3F246}',
     'Everyone who is checked in now, in one list, with the total.', '', 1, 1, 'Harbane');

insert into csreportlist
    (categoryid, sortorder, reportname, reportfile, reportguid, reportdesc, fieldlist, `system`, optionid, createdby)
values
    (40, 1, 'Check-Out Log by Name', 'CheckOutLogByName.fr3', '{2A9F6C13-84DE-4B70-B5A1-C8E3D7F09B42}',
     'Each person''s visits: event, room, code, times in and out, the adult recorded and the user.', '', 1, 0,
     'Harbane'),
    (40, 2, 'Check-Out Log by Event', 'CheckOutLogByEvent.fr3', '{E8C05D71-3B9A-4F26-A1D4-6F72B8E0C953}',
     'The visits of each event, with who was picked up by whom, and the count.', '', 1, 1, 'Harbane');
