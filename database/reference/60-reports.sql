-- The standard reports. Their templates and pictures are in the reports folder.
insert into csreportlist
    (categoryid, sortorder, reportname, reportfile, reportguid, reportdesc, fieldlist, `system`, optionid, createdby)
values
    (42, 1, 'Room List', 'RoomList.fr3', '{6B0F5C2E-3A41-4E8B-9D1C-2F7A4C8E5B13}',
     'Every room with its number, description, capacity, alert threshold and whether its staff are alerted.',
     '', 1, 0, 'Harbane');

-- The user editor opens the user security report by this id.
insert into csreportlist
    (reportid, categoryid, sortorder, reportname, reportfile, reportguid, reportdesc, fieldlist, `system`, optionid,
     createdby)
values
    (302, 47, 1, 'User Security', 'UserSecurity.fr3', '{A1D7C3F0-58E2-4B6A-9C47-3E1B0D9F2A64}',
     'Each user''s account, and every right that the user editor offers, granted or not.', '', 1, 0, 'Harbane');
