-- The reference lists that every church starts with. Allergies, classes, activities and cities
-- are its own to add. Codes below 1000 are kept for this file.

-- The programs know 1 to 4 as head, spouse, son and daughter, and sort a family by these codes.
insert into csreftbl (tbl_name, tbl_id, descs) values
    ('RELATION', '0000000000000001', 'Head of Household'),
    ('RELATION', '0000000000000002', 'Spouse'),
    ('RELATION', '0000000000000003', 'Son'),
    ('RELATION', '0000000000000004', 'Daughter'),
    ('RELATION', '0000000000000020', 'Grandchild'),
    ('RELATION', '0000000000000021', 'Grandparent'),
    ('RELATION', '0000000000000022', 'Foster Child'),
    ('RELATION', '0000000000000023', 'Other Relative');

-- The programs know 7 as deceased, and find the status of a new visitor by its text.
insert into csreftbl (tbl_name, tbl_id, descs) values
    ('MEMSTATUS', '0000000000000005', 'Member'),
    ('MEMSTATUS', '0000000000000006', 'Visitor'),
    ('MEMSTATUS', '0000000000000007', 'Deceased'),
    ('MEMSTATUS', '0000000000000008', 'Regular Attender'),
    ('MEMSTATUS', '0000000000000009', 'Former Member');

-- The programs know 58 as married.
insert into csreftbl (tbl_name, tbl_id, descs) values
    ('MARITAL', '0000000000000057', 'Single'),
    ('MARITAL', '0000000000000058', 'Married'),
    ('MARITAL', '0000000000000059', 'Divorced'),
    ('MARITAL', '0000000000000060', 'Widowed'),
    ('MARITAL', '0000000000000061', 'Separated');

-- A new visitor gets one of the first three titles by its text.
insert into csreftbl (tbl_name, tbl_id, descs) values
    ('TITLE', '0000000000000100', 'Mr.'),
    ('TITLE', '0000000000000101', 'Mrs.'),
    ('TITLE', '0000000000000102', 'Miss'),
    ('TITLE', '0000000000000103', 'Ms.'),
    ('TITLE', '0000000000000104', 'Dr.'),
    ('TITLE', '0000000000000105', 'Rev.');

insert into csreftbl (tbl_name, tbl_id, descs) values
    ('HOWJOINT', '0000000000000120', 'Baptism'),
    ('HOWJOINT', '0000000000000121', 'Confirmation'),
    ('HOWJOINT', '0000000000000122', 'Profession of Faith'),
    ('HOWJOINT', '0000000000000123', 'Transfer');

insert into csreftbl (tbl_name, tbl_id, descs) values
    ('OCCUPATION', '0000000000000140', 'Business'),
    ('OCCUPATION', '0000000000000141', 'Education'),
    ('OCCUPATION', '0000000000000142', 'Engineering'),
    ('OCCUPATION', '0000000000000143', 'Health Care'),
    ('OCCUPATION', '0000000000000144', 'Homemaker'),
    ('OCCUPATION', '0000000000000145', 'Retired'),
    ('OCCUPATION', '0000000000000146', 'Student'),
    ('OCCUPATION', '0000000000000147', 'Trades');

insert into csreftbl (tbl_name, tbl_id, descs) values
    ('COUNTRY', '0000000000000160', 'United States'),
    ('COUNTRY', '0000000000000161', 'Canada'),
    ('COUNTRY', '0000000000000162', 'Mexico');

insert into csreftbl (tbl_name, tbl_id, descs) values
    ('STATE', '0000000000000200', 'AK'), ('STATE', '0000000000000201', 'AL'), ('STATE', '0000000000000202', 'AR'),
    ('STATE', '0000000000000203', 'AZ'), ('STATE', '0000000000000204', 'CA'), ('STATE', '0000000000000205', 'CO'),
    ('STATE', '0000000000000206', 'CT'), ('STATE', '0000000000000207', 'DC'), ('STATE', '0000000000000208', 'DE'),
    ('STATE', '0000000000000209', 'FL'), ('STATE', '0000000000000210', 'GA'), ('STATE', '0000000000000211', 'HI'),
    ('STATE', '0000000000000212', 'IA'), ('STATE', '0000000000000213', 'ID'), ('STATE', '0000000000000214', 'IL'),
    ('STATE', '0000000000000215', 'IN'), ('STATE', '0000000000000216', 'KS'), ('STATE', '0000000000000217', 'KY'),
    ('STATE', '0000000000000218', 'LA'), ('STATE', '0000000000000219', 'MA'), ('STATE', '0000000000000220', 'MD'),
    ('STATE', '0000000000000221', 'ME'), ('STATE', '0000000000000222', 'MI'), ('STATE', '0000000000000223', 'MN'),
    ('STATE', '0000000000000224', 'MO'), ('STATE', '0000000000000225', 'MS'), ('STATE', '0000000000000226', 'MT'),
    ('STATE', '0000000000000227', 'NC'), ('STATE', '0000000000000228', 'ND'), ('STATE', '0000000000000229', 'NE'),
    ('STATE', '0000000000000230', 'NH'), ('STATE', '0000000000000231', 'NJ'), ('STATE', '0000000000000232', 'NM'),
    ('STATE', '0000000000000233', 'NV'), ('STATE', '0000000000000234', 'NY'), ('STATE', '0000000000000235', 'OH'),
    ('STATE', '0000000000000236', 'OK'), ('STATE', '0000000000000237', 'OR'), ('STATE', '0000000000000238', 'PA'),
    ('STATE', '0000000000000239', 'RI'), ('STATE', '0000000000000240', 'SC'), ('STATE', '0000000000000241', 'SD'),
    ('STATE', '0000000000000242', 'TN'), ('STATE', '0000000000000243', 'TX'), ('STATE', '0000000000000244', 'UT'),
    ('STATE', '0000000000000245', 'VA'), ('STATE', '0000000000000246', 'VT'), ('STATE', '0000000000000247', 'WA'),
    ('STATE', '0000000000000248', 'WI'), ('STATE', '0000000000000249', 'WV'), ('STATE', '0000000000000250', 'WY');

update csreftbl set loc_id = '000';
update csreftbl set system_ind = '1'
where tbl_id in ('0000000000000001', '0000000000000002', '0000000000000003', '0000000000000004',
                 '0000000000000006', '0000000000000007', '0000000000000058');
