-- The standard reports. Their templates and pictures are in the reports folder.
insert into csreportlist
    (categoryid, sortorder, reportname, reportfile, reportguid, reportdesc, fieldlist, `system`, optionid, createdby)
values
    (42, 1, 'Room List', 'RoomList.fr3', '{6B0F5C2E-3A41-4E8B-9D1C-2F7A4C8E5B13}',
     'Every room with its number, description, capacity, alert threshold and whether its staff are alerted.',
     '', 1, 0, 'Harbane');
