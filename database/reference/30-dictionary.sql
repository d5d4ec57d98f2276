-- The data dictionary. Grids, searches, profile captions and reports find a field by its number,
-- and saved column lists hold these numbers, so a number never changes its meaning.
-- The columns that follow from field_name are filled in at the end.
--
-- Where two fields show one column, the report writer captions it with the first in alphabetical
-- order. That is why the age is called Current Age, after Birth Date.

-- Texts of a person.
insert into cstable (lbl_id, field_name, descs, width, functions, unlst_field) values
    ('00036', 'CSIND->FIRST_NAME',  'First Name',     30,  '',       ''),
    ('00074', 'CSIND->MID_NAME',    'Middle Name',    30,  '',       ''),
    ('00037', 'CSIND->LAST_NAME',   'Last Name',      30,  '',       ''),
    ('00073', 'CSIND->SUFFIX',      'Suffix',         10,  '',       ''),
    ('00075', 'CSIND->PREFERNAME',  'Preferred Name', 30,  '',       ''),
    ('00447', 'CSIND->FIRST_NAME',  'Full Name',      61,  '',       ''),
    ('00076', 'CSIND->SALUTATION',  'Salutation',     60,  '',       ''),
    ('00022', 'CSIND->SEX',         'Gender',         10,  '',       ''),
    ('00024', 'CSIND->GRADE',       'Grade',          15,  '',       ''),
    ('00070', 'CSIND->ADDR1',       'Address',        120, 'upper',  'UNL_ADDR'),
    ('00041', 'CSIND->ZIP',         'Zip Code',       10,  '',       ''),
    ('00027', 'CSIND->ZIP',         'Zip Code',       10,  '',       ''),
    ('00043', 'CSIND->CARSORT',     'Carrier Route',  16,  '',       ''),
    ('00183', 'CSIND->DEL_POINT',   'Delivery Point', 10,  '',       ''),
    ('00079', 'CSIND->H_PHONE',     'Home Phone',     20,  'phone',  'UNL_H_PHONE'),
    ('00083', 'CSIND->C_PHONE',     'Mobile Phone',   20,  'phone',  'UNL_C_PHONE'),
    ('00077', 'CSIND->W_PHONE',     'Work Phone',     20,  'phone',  'UNL_W_PHONE'),
    ('00078', 'CSIND->W_PHONE_EXT', 'Extension',      10,  '',       ''),
    ('00084', 'CSIND->EMAIL1',      'Email',          100, '',       'UNL_EMAIL'),
    ('00421', 'CSIND->EMAIL2',      'Email 2',        100, '',       ''),
    ('00422', 'CSIND->EMAIL3',      'Email 3',        100, '',       ''),
    ('00046', 'CSIND->ENV_NO',      'Envelope #',     10,  'number', ''),
    ('00048', 'CSIND->EMPLOYER',    'Employer',       60,  '',       ''),
    ('00283', 'CSIND->USER_TEXT1',  'User Text 1',    60,  '',       ''),
    ('00284', 'CSIND->USER_TEXT2',  'User Text 2',    60,  '',       ''),
    ('00130', 'CSIND->IND_ID',      'Individual ID',  16,  'indid',  ''),
    ('00167', 'CSIND->FAMILY_ID',   'Family ID',      16,  'famid',  ''),
    ('00142', 'CSIND->CREATE_BY',   'Created By',     16,  '',       ''),
    ('00143', 'CSIND->UPDATE_BY',   'Updated By',     16,  '',       '');

-- The choices of the grade, as caption and code. The profile counts the year of graduation from
-- the position in this list, in which 12th grade must be the fifteenth.
update cstable
set value = 'Nursery|00|Pre-School|A0|Kindergarden|B0|1st|C0|2nd|D0|3rd|E0|4th|F0|5th|G0|6th|H0|7th|I0|8th|J0|9th|K0|10th|L0|11th|M0|12th|N0|Graduated|O0'
where lbl_id = '00024';

-- Flags, shown as Yes or No. The profile shows 62, 118 and 407 the other way round.
insert into cstable (lbl_id, field_name, descs, width, functions) values
    ('00407', 'CSIND->ACTIVE_IND',      'Inactive',                  10, 'number'),
    ('00062', 'CSIND->NO_DIRECTORY',    'Left out of Directory',     10, 'number'),
    ('00573', 'CSIND->CROSS_REF',       'Directory Cross Reference', 10, 'number'),
    ('00118', 'CSIND->OWN_STATEMENT',   'Separate Statement',        10, 'number'),
    ('00580', 'CSIND->EMAIL_STATEMENT', 'Email Statement',           10, 'number'),
    ('00018', 'CSIND->BAPTIZED_IND',    'Baptized',                  10, 'number'),
    ('00019', 'CSIND->CONFIRMED_IND',   'Confirmed',                 10, 'number'),
    ('00499', 'CSIND->UNL_ADDR',        'Unlisted Address',          10, 'number'),
    ('00045', 'CSIND->UNL_H_PHONE',     'Unlisted Home Phone',       10, 'number'),
    ('00415', 'CSIND->UNL_C_PHONE',     'Unlisted Mobile Phone',     10, 'number'),
    ('00080', 'CSIND->UNL_W_PHONE',     'Unlisted Work Phone',       10, 'number'),
    ('00409', 'CSIND->UNL_EMAIL',       'Unlisted Email',            10, 'number'),
    ('00128', 'CSIND->PHOTO_IND',       'Unlisted Photo',            10, 'number'),
    ('00433', 'CSIND->USER_FLAG1',      'Checkbox 1',                10, 'number'),
    ('00434', 'CSIND->USER_FLAG2',      'Checkbox 2',                10, 'number'),
    ('00435', 'CSIND->USER_FLAG3',      'Checkbox 3',                10, 'number');

-- Dates, numbers and the picture.
insert into cstable (lbl_id, field_name, descs, width, functions, field_type) values
    ('00021', 'CSIND->BIRTH_DT',     'Birth Date',      10, 'ctod',   'D'),
    ('00065', 'CSIND->BIRTH_DT',     'Current Age',     10, 'age',    'N'),
    ('00047', 'CSIND->WEDDING_DT',   'Wedding Date',    10, 'ctod',   'D'),
    ('00131', 'CSIND->WEDDING_DT',   'Years Married',   10, 'age',    'N'),
    ('00023', 'CSIND->GRADE',        'Graduation Year', 10, '',       'D'),
    ('00060', 'CSIND->JOIN_DT',      'Join Date',       10, 'ctod',   'D'),
    ('00052', 'CSIND->BAPTIZED_DT',  'Baptized Date',   10, 'ctod',   'D'),
    ('00053', 'CSIND->CONFIRMED_DT', 'Confirmed Date',  10, 'ctod',   'D'),
    ('00058', 'CSIND->CREATE_TS',    'Created Date',    23, 'dtos',   'D'),
    ('00059', 'CSIND->UPDATE_TS',    'Updated Date',    23, 'dtos',   'D'),
    ('00285', 'CSIND->USER_DATE1',   'User Date 1',     10, 'ctod',   'D'),
    ('00286', 'CSIND->USER_DATE2',   'User Date 2',     10, 'ctod',   'D'),
    ('00410', 'CSIND->USER_DATE3',   'User Date 3',     10, 'ctod',   'D'),
    ('00411', 'CSIND->USER_DATE4',   'User Date 4',     10, 'ctod',   'D'),
    ('00581', 'CSIND->USER_NUMBER1', 'User Number 1',   10, 'number', 'N'),
    ('00582', 'CSIND->USER_NUMBER2', 'User Number 2',   10, 'number', 'N'),
    ('00583', 'CSIND->USER_NUMBER3', 'User Number 3',   10, 'number', 'N'),
    ('00584', 'CSIND->USER_NUMBER4', 'User Number 4',   10, 'number', 'N'),
    ('00129', 'CSPICTURE->PICT',     'Picture',         10, 'pict',   'P');

-- Values from a reference list. Title, city, state and country store the text, the others the
-- code. An attribute has no column, only rows in csattr, and is named after its list.
insert into cstable (lbl_id, field_name, descs, width, lk_key) values
    ('00072', 'CSIND->TITLE',         'Title',             20, 'TITLE'),
    ('00002', 'CSIND->CITY',          'City',              60, 'CITY'),
    ('00042', 'CSIND->STATE',         'State',             20, 'STATE'),
    ('00044', 'CSIND->COUNTRY',       'Country',           60, 'COUNTRY'),
    ('00003', 'CSIND->MEM_STATUS',    'Member Status',     60, 'MEMSTATUS'),
    ('00004', 'CSIND->MARITAL_CD',    'Marital Status',    60, 'MARITAL'),
    ('00005', 'CSIND->OCCUPATION_CD', 'Occupation',        60, 'OCCUPATION'),
    ('00006', 'CSIND->RELAT_CD',      'Relationship',      60, 'RELATION'),
    ('00061', 'CSIND->HOW_JOINED_CD', 'How Joined',        60, 'HOWJOINT'),
    ('00424', 'CSIND->USER_LIST_CD',  'User List',         60, 'MEMUDF11'),
    ('00007', 'CSATTR->SUNDAYSCHL',   'Sunday School',     60, 'SUNDAYSCHL'),
    ('00010', 'CSATTR->CHACTIVITY',   'Church Activities', 60, 'CHACTIVITY'),
    ('00579', 'CSATTR->SGROUP',       'Small Groups',      60, 'SGROUP'),
    ('00491', 'CSATTR->UDF3',         'Allergies',         60, 'UDF3');

-- Fields of a family.
insert into cstable (lbl_id, field_name, descs, width, functions, lk_key) values
    ('00067', 'CSFAMILY->FAM_NAME',   'Family Name',             100, '',       ''),
    ('00068', 'CSFAMILY->SALUTATION', 'Family Salutation',       60,  '',       ''),
    ('00069', 'CSFAMILY->MAIL_NAME',  'Mail Name',               100, '',       ''),
    ('00085', 'CSFAMILY->HEAD',       'Head of Household',       30,  '',       ''),
    ('00086', 'CSFAMILY->SPOUSE',     'Spouse',                  30,  '',       ''),
    ('00094', 'CSFAMILY->GROUP_NAME', 'Group Name',              30,  '',       ''),
    ('00028', 'CSFAMILY->ADDR1',      'Family Address',          120, 'upper',  ''),
    ('00087', 'CSFAMILY->CITY',       'Family City',             60,  '',       ''),
    ('00088', 'CSFAMILY->STATE',      'Family State',            20,  '',       ''),
    ('00089', 'CSFAMILY->ZIP',        'Family Zip Code',         10,  '',       ''),
    ('00095', 'CSFAMILY->UNL_ADDR',   'Unlisted Family Address', 10,  'number', ''),
    ('00091', 'CSFAMILY->H_PHONE',    'Family Phone',            20,  'phone',  ''),
    ('00092', 'CSFAMILY->EMAIL1',     'Family Email',            100, '',       ''),
    ('00093', 'CSFAMILY->EMAIL2',     'Family Email 2',          100, '',       ''),
    ('00090', 'CSFAMILY->MEM_STATUS', 'Family Status',           60,  '',       'MEMSTATUS'),
    ('00400', 'CSFAMILY->ACTIVE_IND', 'Inactive Family',         10,  'number', ''),
    ('00179', 'CSFAMILY->UPDATE_TS',  'Family Updated Date',     23,  'dtos',   ''),
    ('00180', 'CSFAMILY->UPDATE_BY',  'Family Updated By',       16,  '',       '');

update cstable set type = 'IND', field_id = 'IND', category = '1', col_state = '1', lk_table = lk_key;
update cstable set type = 'FAM', field_id = 'FAM', category = '2', col_state = '2' where field_name like 'CSFAMILY->%';
update cstable set file_name = substr(field_name, 1, instr(field_name, '->') - 1);
update cstable set file_name = 'ATTRIBUTE' where file_name = 'CSATTR';
update cstable set field_type = 'C' where field_type = '';

-- Fields that caption something but are not offered as grid columns or for searching.
update cstable set category = '0', col_state = '0'
where lbl_id in ('00027', '00130', '00131', '00142', '00143', '00167', '00179', '00180', '00447');

-- The programs sort, search or format these numbers in a special way, but this schema has no
-- column for them. The rows are never loaded. They keep the numbers from being given to new fields.
insert into cstable (lbl_id) values
    ('00025'), ('00030'), ('00054'), ('00055'), ('00056'), ('00057'), ('00097'), ('00104'), ('00105'),
    ('00106'), ('00107'), ('00108'), ('00109'), ('00114'), ('00117'), ('00119'), ('00121'), ('00126'),
    ('00127'), ('00201'), ('00310'), ('00322'), ('00323'), ('00328'), ('00439'), ('00456'), ('00457'),
    ('00528'), ('00529'), ('00530'), ('00531'), ('00538'), ('00541'), ('00570');
update cstable set descs = 'Reserved', udf2 = 'SKIP' where field_name = '';

-- Fields of the check-in tables. Here lk_key is the typeid in cireference.
insert into citablereference (lbl_id, field_name, userdesc, width, fieldfunc, lk_key) values
    (112,  'CIINDIVIDUALS->PASSCODE',     'Pass Code',                      15,  '',      ''),
    (5018, 'CIATTRIBUTES->REFERENCEID',   'Drop-Off Items',                 60,  '',      '4'),
    (5019, 'CIATTRIBUTES->REFERENCEID',   'Special Needs',                  60,  '',      '1'),
    (5020, 'CIINDIVIDUALS->KIOSKNOTE',    'Kiosk Note',                     255, 'memo',  ''),
    (5021, 'CIACTIONCODELOOKUP->CODEID',  'Action Codes',                   10,  '',      ''),
    (5022, 'CIINDIVIDUALEVENTS->EVENTID', 'Default Events',                 60,  'event', ''),
    (5023, 'CIAUTHORIZED->HBPERSONID',    'Authorized to Check In and Out', 16,  'indid', ''),
    (5024, 'CIINDIVIDUALS->KEYFOBCODE',   'Identification',                 20,  '',      '');

update citablereference
set type = 'IND', field_id = 'IND', field_type = 'C', category = '0', col_state = '0',
    file_name = substr(field_name, 1, instr(field_name, '->') - 1);
update citablereference set lk_table = 'CIREFERENCE' where lk_key <> '';
