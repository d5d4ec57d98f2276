-- Harbane Check-In on SQLite. Keep it in step with mariadb.sql. See docs/database.md.
--
-- Every text column is "collate nocase", so that it compares as it does on MariaDB.
-- Ids that other rows point at are "autoincrement", so that a deleted id is never given out again.
-- The cs tables belong to the membership records. Their flags are texts, where 1 means set, and
-- their _dt columns of type varchar hold YYYYMMDD. The ci tables belong to check-in.

-- ==== People and families =======================================================================

-- One row per family.
create table csfamily (
    family_id  varchar(16) collate nocase not null primary key,
    active_ind varchar(5) collate nocase default '0', -- 1 means inactive
    fam_name   varchar(255) collate nocase,           -- as in the directory, last name first
    mail_name  varchar(255) collate nocase,
    salutation varchar(255) collate nocase,
    head       varchar(100) collate nocase,
    spouse     varchar(100) collate nocase,
    group_name varchar(100) collate nocase,
    addr1      varchar(255) collate nocase,
    city       varchar(100) collate nocase,
    state      varchar(100) collate nocase,
    zip        varchar(20) collate nocase,
    carsort    varchar(100) collate nocase,
    unl_addr   varchar(5) collate nocase,
    h_phone    varchar(40) collate nocase,
    email1     varchar(255) collate nocase,
    email2     varchar(255) collate nocase,
    mem_status varchar(16) collate nocase,            -- member status, a reference code
    fam_status varchar(16) collate nocase,            -- the status that colours the family in a grid
    loc_id     varchar(3) collate nocase,
    create_ts  datetime,
    create_by  varchar(60) collate nocase,
    update_ts  datetime,
    update_by  varchar(60) collate nocase
);
create index csfamily_name on csfamily (fam_name);
create index csfamily_status on csfamily (mem_status);
create index csfamily_email1 on csfamily (email1);
create index csfamily_email2 on csfamily (email2);

-- One row per person. The data dictionary (cstable) gives each column its caption.
create table csind (
    ind_id          varchar(16) collate nocase not null primary key,
    family_id       varchar(16) collate nocase,
    relat_cd        varchar(16) collate nocase,            -- place in the family, a reference code
    active_ind      varchar(5) collate nocase default '0', -- 1 means inactive
    title           varchar(100) collate nocase,
    first_name      varchar(100) collate nocase,
    mid_name        varchar(100) collate nocase,
    last_name       varchar(100) collate nocase,
    suffix          varchar(100) collate nocase,
    prefername      varchar(100) collate nocase,
    salutation      varchar(255) collate nocase,
    addr1           varchar(255) collate nocase,           -- each line is followed by a vertical bar
    city            varchar(100) collate nocase,
    state           varchar(100) collate nocase,
    zip             varchar(20) collate nocase,
    country         varchar(100) collate nocase,
    carsort         varchar(100) collate nocase,           -- carrier route
    del_point       varchar(20) collate nocase,            -- delivery point
    unl_addr        varchar(5) collate nocase,             -- each unl_ flag marks a value as unlisted
    h_phone         varchar(40) collate nocase,
    unl_h_phone     varchar(5) collate nocase,
    c_phone         varchar(40) collate nocase,
    unl_c_phone     varchar(5) collate nocase,
    w_phone         varchar(40) collate nocase,
    w_phone_ext     varchar(20) collate nocase,
    unl_w_phone     varchar(5) collate nocase,
    email1          varchar(255) collate nocase,
    email2          varchar(255) collate nocase,
    email3          varchar(255) collate nocase,
    unl_email       varchar(5) collate nocase,
    env_no          varchar(20) collate nocase,            -- envelope number
    sex             varchar(1) collate nocase,
    birth_dt        varchar(10) collate nocase,
    wedding_dt      varchar(10) collate nocase,
    marital_cd      varchar(16) collate nocase,
    mem_status      varchar(16) collate nocase,
    grade           varchar(2) collate nocase,             -- school grade, A0 to O0
    employer        varchar(255) collate nocase,
    occupation_cd   varchar(16) collate nocase,
    join_dt         varchar(10) collate nocase,
    how_joined_cd   varchar(16) collate nocase,
    baptized_ind    varchar(5) collate nocase,
    baptized_dt     varchar(10) collate nocase,
    confirmed_ind   varchar(5) collate nocase,
    confirmed_dt    varchar(10) collate nocase,
    no_directory    varchar(5) collate nocase,             -- 1 leaves the person out of the directory
    cross_ref       varchar(5) collate nocase,
    own_statement   varchar(5) collate nocase,             -- 1 leaves the person out of the family statement
    email_statement varchar(5) collate nocase,
    photo_ind       varchar(5) collate nocase,             -- 1 means the picture is unlisted
    user_text1      varchar(255) collate nocase,           -- the user_ columns are for each church to name
    user_text2      varchar(255) collate nocase,
    user_date1      varchar(10) collate nocase,
    user_date2      varchar(10) collate nocase,
    user_date3      varchar(10) collate nocase,
    user_date4      varchar(10) collate nocase,
    user_number1    varchar(20) collate nocase,
    user_number2    varchar(20) collate nocase,
    user_number3    varchar(20) collate nocase,
    user_number4    varchar(20) collate nocase,
    user_flag1      varchar(5) collate nocase,
    user_flag2      varchar(5) collate nocase,
    user_flag3      varchar(5) collate nocase,
    user_list_cd    varchar(16) collate nocase,
    loc_id          varchar(3) collate nocase,
    create_ts       datetime,
    create_by       varchar(60) collate nocase,
    update_ts       datetime,
    update_by       varchar(60) collate nocase
);
create index csind_family on csind (family_id);
create index csind_name on csind (last_name, first_name);
create index csind_first_name on csind (first_name);
create index csind_envelope on csind (env_no);
create index csind_status on csind (mem_status);
create index csind_email1 on csind (email1);
create index csind_email2 on csind (email2);
create index csind_email3 on csind (email3);

-- Portraits, as JPEG files.
create table cspicture (
    rec_id    integer primary key,
    photo_id  varchar(16) collate nocase,
    owner_id  varchar(16) collate nocase, -- the person
    pict_type varchar(10) collate nocase,
    udf1      varchar(20) collate nocase, -- kind of owner, IND
    loc_id    varchar(3) collate nocase,
    create_ts datetime,
    create_by varchar(60) collate nocase,
    update_ts datetime,
    update_by varchar(60) collate nocase,
    pict      blob
);
create index cspicture_owner on cspicture (owner_id);

-- The values of which a person can have several, such as allergies and classes.
create table csattr (
    rec_id    integer primary key,
    ind_id    varchar(16) collate nocase,
    tbl_name  varchar(30) collate nocase,
    tbl_id    varchar(16) collate nocase,
    loc_id    varchar(3) collate nocase,
    create_ts datetime,
    create_by varchar(60) collate nocase,
    update_ts datetime,
    update_by varchar(60) collate nocase
);
create index csattr_person on csattr (ind_id, tbl_name, tbl_id);
create index csattr_code on csattr (tbl_id, tbl_name);

-- One row per person and event attended.
create table csattend (
    rec_id    integer primary key,
    ind_id    varchar(16) collate nocase,
    attd_dt   datetime,
    class_id  varchar(16) collate nocase, -- reference code of the event
    attd_type varchar(30) collate nocase, -- WS, SS, CA or SG
    loc_id    varchar(3) collate nocase,
    create_ts datetime,
    create_by varchar(60) collate nocase,
    update_ts datetime,
    update_by varchar(60) collate nocase
);
create index csattend_person on csattend (ind_id);

-- Audit trail of changes to people, families and pictures.
create table cshistory (
    rec_id    integer primary key,
    loc_id    varchar(3) collate nocase,
    sys_name  varchar(10) collate nocase,
    action_dt datetime,
    user_id   varchar(60) collate nocase,
    action    varchar(20) collate nocase,
    target_id varchar(16) collate nocase,
    tbl_name  varchar(30) collate nocase,
    field_id  varchar(10) collate nocase,
    old_value text collate nocase,
    new_value text collate nocase,
    descs     text collate nocase,
    udf1      varchar(255) collate nocase,
    udf2      varchar(255) collate nocase,
    udf3      varchar(255) collate nocase,
    create_by varchar(60) collate nocase,
    create_dt datetime
);
create index cshistory_target on cshistory (target_id);

-- Saved groups of people or families, offered as e-mail recipients.
create table csgroup (
    rec_id     integer primary key,
    group_id   varchar(16) collate nocase,
    group_name varchar(255) collate nocase,
    group_type varchar(1) collate nocase,  -- I individuals, F families
    share_type varchar(20) collate nocase, -- PRIVATE or PUBLIC
    condition  text collate nocase,        -- empty when the members are listed in csgmember
    udf1       varchar(20) collate nocase, -- empty when inactive people are included
    loc_id     varchar(3) collate nocase,
    create_ts  datetime,
    create_by  varchar(60) collate nocase,
    update_ts  datetime,
    update_by  varchar(60) collate nocase
);
create index csgroup_id on csgroup (group_id);

-- The users who may see a private group.
create table csgshare (
    rec_id    integer primary key,
    group_id  varchar(16) collate nocase,
    access_to varchar(60) collate nocase
);
create index csgshare_group on csgshare (group_id);

-- Members of the groups that are a fixed list. A row without ind_id stands for a whole family.
create table csgmember (
    rec_id    integer primary key,
    group_id  varchar(16) collate nocase,
    family_id varchar(16) collate nocase,
    ind_id    varchar(16) collate nocase
);
create index csgmember_group on csgmember (group_id);

-- Age in whole years today. It is null unless the birth date is a full, real, past date.
create view vage as
select ind_id,
       case when birth_dt between '10000101' and strftime('%Y%m%d', 'now', 'localtime')
             and birth_dt = strftime('%Y%m%d', substr(birth_dt, 1, 4) || '-' || substr(birth_dt, 5, 2)
                                               || '-' || substr(birth_dt, 7, 2), '+0 days')
            then (strftime('%Y%m%d', 'now', 'localtime') - birth_dt) / 10000
       end as age
from csind;

-- ==== Reference lists, the data dictionary and settings =========================================

-- The values of every reference list. A code (tbl_id) belongs to one list (tbl_name) only.
create table csreftbl (
    rec_id     integer primary key,
    tbl_name   varchar(30) collate nocase,
    tbl_id     varchar(16) collate nocase,
    descs      varchar(255) collate nocase,
    system_ind varchar(5) collate nocase default '0',
    loc_id     varchar(3) collate nocase,
    create_ts  datetime,
    create_by  varchar(60) collate nocase,
    update_ts  datetime,
    update_by  varchar(60) collate nocase
);
create index csreftbl_code on csreftbl (tbl_id, tbl_name);
create index csreftbl_list on csreftbl (tbl_name, descs);

-- The city and state of a zip code, both as reference codes.
create table cszip (
    rec_id   integer primary key,
    zip_cd   varchar(20) collate nocase,
    city_id  varchar(16) collate nocase,
    state_id varchar(16) collate nocase
);
create index cszip_zip on cszip (zip_cd);

-- Data dictionary of the membership tables.
create table cstable (
    rec_id      integer primary key,
    lbl_id      varchar(5) collate nocase,               -- field number, five digits
    type        varchar(10) collate nocase default '',   -- IND or FAM
    file_name   varchar(30) collate nocase default '',
    field_id    varchar(10) collate nocase default '',
    field_name  varchar(100) collate nocase default '',  -- TABLE->COLUMN
    field_type  varchar(1) collate nocase default '',    -- C text, N number, D date, P picture
    width       integer default 0,
    descs       varchar(100) collate nocase default '',
    functions   varchar(20) collate nocase default '',   -- how a value is shown
    value       varchar(1000) collate nocase default '', -- fixed choices
    category    varchar(5) collate nocase default '',
    col_state   varchar(5) collate nocase default '',
    lk_table    varchar(30) collate nocase default '',
    lk_key      varchar(30) collate nocase default '',   -- reference list of the values
    unlst_field varchar(30) collate nocase default '',   -- column that marks the value as unlisted
    udf2        varchar(20) collate nocase default ''    -- SKIP keeps the row from being loaded
);
create index cstable_label on cstable (lbl_id);

-- Captions that the church has given to dictionary fields.
create table csudflbl (
    rec_id    integer primary key,
    label_id  varchar(5) collate nocase,
    descs     varchar(255) collate nocase,
    loc_id    varchar(3) collate nocase,
    create_ts datetime,
    create_by varchar(60) collate nocase,
    update_ts datetime,
    update_by varchar(60) collate nocase
);
create index csudflbl_label on csudflbl (label_id);

-- Data dictionary of the check-in tables.
create table citablereference (
    rec_id     integer primary key,
    lbl_id     integer,
    type       varchar(10) collate nocase default '',
    file_name  varchar(30) collate nocase default '',
    field_id   varchar(10) collate nocase default '',
    field_name varchar(100) collate nocase default '',
    field_type varchar(1) collate nocase default '',
    width      integer default 0,
    userdesc   varchar(100) collate nocase default '',
    fieldfunc  varchar(20) collate nocase default '',
    value      varchar(1000) collate nocase default '',
    category   varchar(5) collate nocase default '',
    col_state  varchar(5) collate nocase default '',
    lk_table   varchar(30) collate nocase default '',
    lk_key     varchar(30) collate nocase default ''
);

-- The organisation, in one row.
create table cssysmst (
    rec_id      integer primary key,
    org_id      varchar(20) collate nocase,
    org_name    varchar(255) collate nocase,
    tax_id      varchar(40) collate nocase,
    addr1       varchar(255) collate nocase,
    addr2       varchar(255) collate nocase,
    city        varchar(100) collate nocase,
    state       varchar(100) collate nocase,
    zip         varchar(20) collate nocase,
    country     varchar(100) collate nocase,
    phone       varchar(40) collate nocase,
    fax         varchar(40) collate nocase,
    email       varchar(255) collate nocase,
    website     varchar(255) collate nocase,
    postal_info varchar(255) collate nocase
);

-- Settings that all stations share, in the manner of an INI file.
create table csappconfig (
    rec_id      integer primary key,
    ini_section varchar(100) collate nocase,
    ini_entry   varchar(100) collate nocase,
    ini_setting text collate nocase
);

-- Hands out the numbers in the names of temporary tables.
create table cssequencer (
    rec_id integer primary key autoincrement,
    loc_id varchar(3) collate nocase
);

-- The schema version, in the row with id 1.
create table cidbversion (
    id         integer primary key,
    system     integer,
    version    varchar(20) collate nocase,
    changedate varchar(40) collate nocase -- free text
);

-- ==== Users =====================================================================================

-- User accounts.
create table csuser (
    rec_id    integer primary key autoincrement,
    user_id   varchar(60) collate nocase,
    user_name varchar(100) collate nocase,
    email_id  varchar(255) collate nocase,
    pswd      varchar(255) collate nocase,            -- bcrypt hash
    access1   integer default 0,                      -- access1 to access8 are bit sets of membership rights
    access2   integer default 0,
    access3   integer default 0,
    access4   integer default 0,
    access5   integer default 0,
    access6   integer default 0,
    access7   integer default 0,
    access8   integer default 0,
    access_r  varchar(255) collate nocase,
    uid       varchar(40) collate nocase,
    udf1      varchar(20) collate nocase default '0', -- 1 means inactive
    udf2      varchar(255) collate nocase,
    loc_id    varchar(3) collate nocase,
    create_ts datetime,
    create_by varchar(60) collate nocase,
    update_ts datetime,
    update_by varchar(60) collate nocase
);
create index csuser_login on csuser (user_id);
create index csuser_email on csuser (email_id);

-- The check-in rights of an account. Each character of a rights text grants (1) or denies one right.
create table ciusersecurity (
    rec_id        integer not null primary key, -- the rec_id of csuser
    usersec0      varchar(50) collate nocase,
    usersec1      varchar(50) collate nocase,
    usersec2      varchar(50) collate nocase,
    usersec3      varchar(50) collate nocase,
    usersec4      varchar(50) collate nocase,
    usersec5      varchar(50) collate nocase,
    usersec6      varchar(50) collate nocase,
    usersec7      varchar(50) collate nocase,
    logincount    integer default 0,
    lastlogindate date
);

-- ==== What check-in knows of a person ===========================================================

-- At most one row per person. Writers look for it under the write lock before they insert it, and the unique key
-- makes sure.
create table ciindividuals (
    rec_id        integer primary key,
    hbpersonid    varchar(16) collate nocase,
    hbfamilyid    varchar(16) collate nocase,
    passcode      varchar(40) collate nocase,
    passcodecnt   integer default 0,
    keyfobcode    varchar(60) collate nocase,
    kiosknote     text collate nocase,
    savekiosknote integer default 0,
    helper        integer default 0,
    checked0      integer default 0, -- ticked in advance on Sunday, and so on to Saturday
    checked1      integer default 0,
    checked2      integer default 0,
    checked3      integer default 0,
    checked4      integer default 0,
    checked5      integer default 0,
    checked6      integer default 0
);
create unique index ciindividuals_person on ciindividuals (hbpersonid);
create index ciindividuals_family on ciindividuals (hbfamilyid);
create index ciindividuals_passcode on ciindividuals (passcode);
create index ciindividuals_keyfob on ciindividuals (keyfobcode);
create index ciindividuals_helper on ciindividuals (helper);

-- Which adult (authpersonid) may check which person (hbpersonid) in and out.
create table ciauthorized (
    rec_id       integer primary key,
    authpersonid varchar(16) collate nocase,
    hbpersonid   varchar(16) collate nocase,
    authorized   integer default 0 -- 0 means withdrawn, and the row stays
);
create index ciauthorized_adult on ciauthorized (authpersonid, hbpersonid, authorized);
create index ciauthorized_person on ciauthorized (hbpersonid);

-- Special needs (typeid 1) and drop-off items (typeid 4).
create table cireference (
    rec_id      integer primary key autoincrement,
    typeid      integer,
    description varchar(255) collate nocase,
    checked     integer default 0 -- a tag is printed for the item
);
create index cireference_type on cireference (typeid, description);

-- The needs and items of a person.
create table ciattributes (
    id          integer primary key,
    hbpersonid  varchar(16) collate nocase,
    referenceid integer, -- the rec_id of cireference
    typeid      integer
);
create index ciattributes_person on ciattributes (hbpersonid);
create index ciattributes_reference on ciattributes (referenceid);

-- Short codes that are printed on badges for the staff.
create table ciactioncodes (
    rec_id      integer primary key autoincrement,
    active      integer default 0,
    code        varchar(20) collate nocase,
    description varchar(255) collate nocase
);

-- The action codes of a person.
create table ciactioncodelookup (
    rec_id     integer primary key,
    hbpersonid varchar(16) collate nocase,
    codeid     integer
);
create index ciactioncodelookup_person on ciactioncodelookup (hbpersonid);
create index ciactioncodelookup_code on ciactioncodelookup (codeid);

-- The events that a person usually attends, by weekday.
create table ciindividualevents (
    rec_id     integer primary key,
    hbpersonid varchar(16) collate nocase,
    eventid    integer,
    eventday   integer
);
create index ciindividualevents_person on ciindividualevents (hbpersonid, eventday);
create index ciindividualevents_event on ciindividualevents (eventid);

-- Enrolled fingerprint templates.
create table cifingerprints (
    rec_id      integer primary key,
    hbpersonid  varchar(16) collate nocase,
    finger      varchar(1) collate nocase, -- I the first finger, M the second
    dateadded   datetime default (strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime')),
    fingerprint blob
);
create index cifingerprints_person on cifingerprints (hbpersonid);

-- ==== Events and rooms ==========================================================================

-- One row per event and weekday.
create table cieventschedule (
    rec_id        integer primary key autoincrement,
    hbeventid     varchar(16) collate nocase, -- reference code of the event
    hbeventtype   varchar(30) collate nocase, -- WS, SS, CA or SG
    eventday      integer,                    -- 0 Sunday to 6 Saturday
    eventdesc     varchar(255) collate nocase,
    starttime     varchar(30) collate nocase, -- as shown, on the 12-hour clock
    endtime       varchar(30) collate nocase,
    startmin      integer default 0,          -- minutes after midnight
    endmin        integer default 0,
    usebadge      integer default 0,
    badgeid       integer default 0,          -- the reportid of csreportlist
    badgepercount integer default 0,
    useclaim      integer default 0,
    usesignature  integer default 0,
    usestaff      integer default 0,
    staffcount    integer default 0,
    mobileevent   integer default 0
);
create index cieventschedule_day on cieventschedule (eventday);
create index cieventschedule_event on cieventschedule (hbeventid);

-- Rooms. Threshold is the head count that raises the first alert.
create table cirooms (
    rec_id      integer primary key autoincrement,
    roomname    varchar(255) collate nocase,
    identifier  varchar(100) collate nocase, -- room number
    description text collate nocase,
    capacity    integer default 0,
    threshold   integer default 0,
    alert       integer default 0
);
create index cirooms_name on cirooms (roomname);

-- The rooms of an event, in the order in which they are filled.
create table cieventrooms (
    rec_id     integer primary key,
    eventid    integer,
    roomid     integer,
    eventorder integer default 0
);
create index cieventrooms_event on cieventrooms (eventid, eventorder);
create index cieventrooms_room on cieventrooms (roomid);

-- The users who are mailed the alerts of a room.
create table ciroomalertstaff (
    rec_id  integer primary key,
    roomid  integer,
    staffid integer -- the rec_id of csuser
);
create index ciroomalertstaff_room on ciroomalertstaff (roomid);
create index ciroomalertstaff_staff on ciroomalertstaff (staffid);

-- Room alerts, waiting to be mailed or done.
create table cialerts (
    rec_id    integer primary key autoincrement,
    roomid    integer,
    eventid   integer,
    alertid   varchar(32) collate nocase, -- digest of event, room and day, which can repeat
    alerttype integer default 0,          -- 0 threshold, 1 capacity
    alertdata text collate nocase,        -- JSON
    processed integer default 0
);
create index cialerts_alert on cialerts (alertid);
create index cialerts_processed on cialerts (processed);

-- Who confirmed the staffing of an event, and when.
create table cistafflog (
    rec_id     integer primary key,
    userid     integer, -- the rec_id of csuser
    eventid    integer,
    eventdesc  varchar(255) collate nocase,
    staffcount integer default 0,
    logdate    datetime
);

-- Kiosk backgrounds.
create table cithemes (
    rec_id     integer primary key autoincrement,
    defaultimg integer default 0,
    imagefile  blob
);

-- ==== Check-in and check-out ====================================================================

-- One row per person who is checked in now. Those checked in together share code and session.
create table cicheckin (
    rec_id           integer primary key,
    hbfamilyid       varchar(16) collate nocase,
    hbpersonid       varchar(16) collate nocase,
    securitycode     varchar(20) collate nocase,
    authorizedid     varchar(16) collate nocase, -- the adult who brought the person
    authlevel        integer default 0,
    checkedin        datetime,
    checkedout       datetime,
    checkinsessionid varchar(50) collate nocase,
    checkedinby      varchar(60) collate nocase,
    kioskname        varchar(255) collate nocase,
    kiosknote        text collate nocase
);
create index cicheckin_person on cicheckin (hbpersonid);
create index cicheckin_family on cicheckin (hbfamilyid);
create index cicheckin_adult on cicheckin (authorizedid);
create index cicheckin_code on cicheckin (securitycode);
create index cicheckin_session on cicheckin (checkinsessionid);

-- The events and rooms of the open check-ins.
create table cicheckinevents (
    rec_id           integer primary key,
    hbpersonid       varchar(16) collate nocase,
    eventid          integer,
    roomid           integer default 0,
    checkinsessionid varchar(50) collate nocase
);
create index cicheckinevents_person on cicheckinevents (hbpersonid, checkinsessionid);
create index cicheckinevents_session on cicheckinevents (checkinsessionid);
create index cicheckinevents_event on cicheckinevents (eventid, roomid);
create index cicheckinevents_room on cicheckinevents (roomid, eventid);

-- Finished visits, moved here from cicheckin.
create table cicheckoutlog (
    rec_id           integer primary key,
    hbfamilyid       varchar(16) collate nocase,
    hbpersonid       varchar(16) collate nocase,
    securitycode     varchar(20) collate nocase,
    authorizedid     varchar(16) collate nocase, -- the adult who collected the person, when one was named
    authlevel        integer default 0,
    checkedin        datetime,
    checkedout       datetime,
    checkinsessionid varchar(50) collate nocase,
    checkedinby      varchar(60) collate nocase,
    kioskname        varchar(255) collate nocase,
    kiosknote        text collate nocase,
    kioskcheckout    varchar(255) collate nocase,
    checkedoutby     varchar(60) collate nocase
);
create index cicheckoutlog_person on cicheckoutlog (hbpersonid, checkinsessionid);
create index cicheckoutlog_session on cicheckoutlog (checkinsessionid);
create index cicheckoutlog_time on cicheckoutlog (checkedout);

-- The events of the finished visits, as they were scheduled on the day.
create table cicheckoutlogevents (
    rec_id           integer primary key,
    hbpersonid       varchar(16) collate nocase,
    eventdesc        varchar(255) collate nocase,
    eventday         integer,
    eventid          integer,
    roomid           integer default 0,
    starttime        varchar(30) collate nocase,
    endtime          varchar(30) collate nocase,
    checkinsessionid varchar(50) collate nocase
);
create index cicheckoutlogevents_person on cicheckoutlogevents (hbpersonid, checkinsessionid);
create index cicheckoutlogevents_session on cicheckoutlogevents (checkinsessionid, hbpersonid);

-- Signatures, as JPEG files. A session keeps its first one, which the unique key makes sure of.
create table cicheckoutsignlog (
    rec_id    integer primary key,
    sessionid varchar(50) collate nocase,
    signature blob
);
create unique index cicheckoutsignlog_session on cicheckoutsignlog (sessionid);

-- ==== Reports ===================================================================================

-- Categories of the report manager.
create table csreportcategory (
    categoryid     integer primary key,
    module         varchar(1) collate nocase, -- s is check-in
    formid         integer,                   -- picks the option form
    categoryname   varchar(255) collate nocase,
    categorydesc   text collate nocase,
    showlabelstart integer default 0,
    usegroups      integer default 0,
    shareable      integer default 0
);

-- Reports and label templates.
create table csreportlist (
    reportid    integer primary key autoincrement,
    categoryid  integer,
    sortorder   integer default 0,
    reportname  varchar(255) collate nocase,
    reportguid  varchar(60) collate nocase,
    reportdesc  text collate nocase,
    fieldlist   text collate nocase,
    system      integer default 0,           -- 0 locked, 1 standard, 2 user, 3 downloaded
    optionid    integer default 0,
    reportfile  varchar(255) collate nocase, -- the template of kinds 0 and 1
    createdby   varchar(60) collate nocase,
    datecreated datetime,
    editedby    varchar(60) collate nocase,
    dateedited  datetime,
    reportdata  blob                         -- the template of kinds 2 and 3
);
create index csreportlist_category on csreportlist (categoryid);
create index csreportlist_guid on csreportlist (reportguid);
