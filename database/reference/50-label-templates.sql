-- The standard labels. Their templates and pictures are in the reports folder.
insert into csreportlist
    (categoryid, sortorder, reportname, reportfile, reportguid, reportdesc, fieldlist, `system`, createdby)
values
    (44, 1, 'Name Badge 4x2 Style 1', 'NameBadge4x2Style1.fr3', '{3E7B2B1C-4D25-4A5B-BD25-BAF88F114648}',
     'A badge for a child, with the security code, allergies, events and rooms, needs, action codes and note.',
     '', 1, 'Harbane'),
    (44, 2, 'Name Tag 4x2 Style 1', 'NameTag4x2Style1.fr3', '{BC1833D1-25BB-46D1-8D52-4412034CB772}',
     'The name, with a barcode that opens the family at the kiosk.',
     '', 1, 'Harbane'),
    (45, 1, 'Claim Ticket 4x2 Style 1', 'ClaimTicket4x2Style1.fr3', '{63570343-B835-480B-BCC0-00C0864D95D8}',
     'Two tickets on one label, each with the security code and its barcode for check-out.',
     '', 1, 'Harbane'),
    (46, 1, 'Item Tags 4x2 Style 1', 'ItemTags4x2Style1.fr3', '{D380ED7A-C038-4DED-9FF0-F793D6F0FD9F}',
     'One label for each item, with the name and the security code of its owner.',
     '', 1, 'Harbane');
