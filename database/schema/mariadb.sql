-- Harbane Check-In on MariaDB. Keep it in step with sqlite.sql. See docs/database.md.
--
-- Run it in a database whose character set is utf8mb4 with the collation utf8mb4_general_ci.
-- Table names are in lower case, because a server on Linux matches them by case.
-- The cs tables belong to the membership records. Their flags are texts, where 1 means set, and
-- their _dt columns of type varchar hold YYYYMMDD. The ci tables belong to check-in.

-- ==== People and families =======================================================================

-- One row per family.
create table csfamily (
    family_id  varchar(16) not null primary key,
    active_ind varchar(5) default '0', -- 1 means inactive
    fam_name   varchar(255),           -- as in the directory, last name first
    mail_name  varchar(255),
    salutation varchar(255),
    head       varchar(100),
    spouse     varchar(100),
    group_name varchar(100),
    addr1      varchar(255),
    city       varchar(100),
    state      varchar(100),
    zip        varchar(20),
    carsort    varchar(100),
    unl_addr   varchar(5),
    h_phone    varchar(40),
    email1     varchar(255),
    email2     varchar(255),
    mem_status varchar(16),            -- member status, a reference code
    fam_status varchar(16),            -- the status that colours the family in a grid
    loc_id     varchar(3),
    create_ts  datetime(3),
    create_by  varchar(60),
    update_ts  datetime(3),
    update_by  varchar(60),
    index csfamily_name (fam_name),
    index csfamily_status (mem_status),
    index csfamily_email1 (email1),
    index csfamily_email2 (email2)
) engine = InnoDB;

-- One row per person. The data dictionary (cstable) gives each column its caption.
create table csind (
    ind_id          varchar(16) not null primary key,
    family_id       varchar(16),
    relat_cd        varchar(16),            -- place in the family, a reference code
    active_ind      varchar(5) default '0', -- 1 means inactive
    title           varchar(100),
    first_name      varchar(100),
    mid_name        varchar(100),
    last_name       varchar(100),
    suffix          varchar(100),
    prefername      varchar(100),
    salutation      varchar(255),
    addr1           varchar(255),           -- each line is followed by a vertical bar
    city            varchar(100),
    state           varchar(100),
    zip             varchar(20),
    country         varchar(100),
    carsort         varchar(100),           -- carrier route
    del_point       varchar(20),            -- delivery point
    unl_addr        varchar(5),             -- each unl_ flag marks a value as unlisted
    h_phone         varchar(40),
    unl_h_phone     varchar(5),
    c_phone         varchar(40),
    unl_c_phone     varchar(5),
    w_phone         varchar(40),
    w_phone_ext     varchar(20),
    unl_w_phone     varchar(5),
    email1          varchar(255),
    email2          varchar(255),
    email3          varchar(255),
    unl_email       varchar(5),
    env_no          varchar(20),            -- envelope number
    sex             varchar(1),
    birth_dt        varchar(10),
    wedding_dt      varchar(10),
    marital_cd      varchar(16),
    mem_status      varchar(16),
    grade           varchar(2),             -- school grade, A0 to O0
    employer        varchar(255),
    occupation_cd   varchar(16),
    join_dt         varchar(10),
    how_joined_cd   varchar(16),
    baptized_ind    varchar(5),
    baptized_dt     varchar(10),
    confirmed_ind   varchar(5),
    confirmed_dt    varchar(10),
    no_directory    varchar(5),             -- 1 leaves the person out of the directory
    cross_ref       varchar(5),
    own_statement   varchar(5),             -- 1 leaves the person out of the family statement
    email_statement varchar(5),
    photo_ind       varchar(5),             -- 1 means the picture is unlisted
    user_text1      varchar(255),           -- the user_ columns are for each church to name
    user_text2      varchar(255),
    user_date1      varchar(10),
    user_date2      varchar(10),
    user_date3      varchar(10),
    user_date4      varchar(10),
    user_number1    varchar(20),
    user_number2    varchar(20),
    user_number3    varchar(20),
    user_number4    varchar(20),
    user_flag1      varchar(5),
    user_flag2      varchar(5),
    user_flag3      varchar(5),
    user_list_cd    varchar(16),
    loc_id          varchar(3),
    create_ts       datetime(3),
    create_by       varchar(60),
    update_ts       datetime(3),
    update_by       varchar(60),
    index csind_family (family_id),
    index csind_name (last_name, first_name),
    index csind_first_name (first_name),
    index csind_envelope (env_no),
    index csind_status (mem_status),
    index csind_email1 (email1),
    index csind_email2 (email2),
    index csind_email3 (email3)
) engine = InnoDB;

-- Portraits, as JPEG files.
create table cspicture (
    rec_id    int not null auto_increment primary key,
    photo_id  varchar(16),
    owner_id  varchar(16), -- the person
    pict_type varchar(10),
    udf1      varchar(20), -- kind of owner, IND
    loc_id    varchar(3),
    create_ts datetime(3),
    create_by varchar(60),
    update_ts datetime(3),
    update_by varchar(60),
    pict      longblob,
    index cspicture_owner (owner_id)
) engine = InnoDB;

-- The values of which a person can have several, such as allergies and classes.
create table csattr (
    rec_id    int not null auto_increment primary key,
    ind_id    varchar(16),
    tbl_name  varchar(30),
    tbl_id    varchar(16),
    loc_id    varchar(3),
    create_ts datetime(3),
    create_by varchar(60),
    update_ts datetime(3),
    update_by varchar(60),
    index csattr_person (ind_id, tbl_name, tbl_id),
    index csattr_code (tbl_id, tbl_name)
) engine = InnoDB;

-- One row per person and event attended.
create table csattend (
    rec_id    int not null auto_increment primary key,
    ind_id    varchar(16),
    attd_dt   datetime(3),
    class_id  varchar(16), -- reference code of the event
    attd_type varchar(30), -- WS, SS, CA or SG
    loc_id    varchar(3),
    create_ts datetime(3),
    create_by varchar(60),
    update_ts datetime(3),
    update_by varchar(60),
    index csattend_person (ind_id)
) engine = InnoDB;

-- Audit trail of changes to people, families and pictures.
create table cshistory (
    rec_id    int not null auto_increment primary key,
    loc_id    varchar(3),
    sys_name  varchar(10),
    action_dt datetime(3),
    user_id   varchar(60),
    action    varchar(20),
    target_id varchar(16),
    tbl_name  varchar(30),
    field_id  varchar(10),
    old_value text,
    new_value text,
    descs     text,
    udf1      varchar(255),
    udf2      varchar(255),
    udf3      varchar(255),
    create_by varchar(60),
    create_dt datetime(3),
    index cshistory_target (target_id)
) engine = InnoDB;

-- Saved groups of people or families, offered as e-mail recipients.
create table csgroup (
    rec_id      int not null auto_increment primary key,
    group_id    varchar(16),
    group_name  varchar(255),
    group_type  varchar(1),  -- I individuals, F families
    share_type  varchar(20), -- PRIVATE or PUBLIC
    `condition` text,        -- empty when the members are listed in csgmember
    udf1        varchar(20), -- empty when inactive people are included
    loc_id      varchar(3),
    create_ts   datetime(3),
    create_by   varchar(60),
    update_ts   datetime(3),
    update_by   varchar(60),
    index csgroup_id (group_id)
) engine = InnoDB;

-- The users who may see a private group.
create table csgshare (
    rec_id    int not null auto_increment primary key,
    group_id  varchar(16),
    access_to varchar(60),
    index csgshare_group (group_id)
) engine = InnoDB;

-- Members of the groups that are a fixed list. A row without ind_id stands for a whole family.
create table csgmember (
    rec_id    int not null auto_increment primary key,
    group_id  varchar(16),
    family_id varchar(16),
    ind_id    varchar(16),
    index csgmember_group (group_id)
) engine = InnoDB;

-- Age in whole years today. It is null unless the birth date is a full, real, past date.
-- The text is tested before it is converted, since in strict mode the warning for a bad date
-- would fail any insert that selects from this view.
create sql security invoker view vage as
select ind_id,
       case when birth_dt not regexp '^[1-9][0-9]{3}(0[1-9]|1[0-2])(0[1-9]|[12][0-9]|3[01])$' then null
            when cast(right(birth_dt, 2) as signed) > day(last_day(concat(left(birth_dt, 6), '01'))) then null
            when cast(birth_dt as signed) <= curdate() + 0
            then (curdate() + 0 - cast(birth_dt as signed)) div 10000
       end as age
from csind;

-- ==== Reference lists, the data dictionary and settings =========================================

-- The values of every reference list. A code (tbl_id) belongs to one list (tbl_name) only.
create table csreftbl (
    rec_id     int not null auto_increment primary key,
    tbl_name   varchar(30),
    tbl_id     varchar(16),
    descs      varchar(255),
    system_ind varchar(5) default '0',
    loc_id     varchar(3),
    create_ts  datetime(3),
    create_by  varchar(60),
    update_ts  datetime(3),
    update_by  varchar(60),
    index csreftbl_code (tbl_id, tbl_name),
    index csreftbl_list (tbl_name, descs)
) engine = InnoDB;

-- The city and state of a zip code, both as reference codes.
create table cszip (
    rec_id   int not null auto_increment primary key,
    zip_cd   varchar(20),
    city_id  varchar(16),
    state_id varchar(16),
    index cszip_zip (zip_cd)
) engine = InnoDB;

-- Data dictionary of the membership tables.
create table cstable (
    rec_id      int not null auto_increment primary key,
    lbl_id      varchar(5),               -- field number, five digits
    type        varchar(10) default '',   -- IND or FAM
    file_name   varchar(30) default '',
    field_id    varchar(10) default '',
    field_name  varchar(100) default '',  -- TABLE->COLUMN
    field_type  varchar(1) default '',    -- C text, N number, D date, P picture
    width       int default 0,
    descs       varchar(100) default '',
    functions   varchar(20) default '',   -- how a value is shown
    value       varchar(1000) default '', -- fixed choices
    category    varchar(5) default '',
    col_state   varchar(5) default '',
    lk_table    varchar(30) default '',
    lk_key      varchar(30) default '',   -- reference list of the values
    unlst_field varchar(30) default '',   -- column that marks the value as unlisted
    udf2        varchar(20) default '',   -- SKIP keeps the row from being loaded
    index cstable_label (lbl_id)
) engine = InnoDB;

-- Captions that the church has given to dictionary fields.
create table csudflbl (
    rec_id    int not null auto_increment primary key,
    label_id  varchar(5),
    descs     varchar(255),
    loc_id    varchar(3),
    create_ts datetime(3),
    create_by varchar(60),
    update_ts datetime(3),
    update_by varchar(60),
    index csudflbl_label (label_id)
) engine = InnoDB;

-- Data dictionary of the check-in tables.
create table citablereference (
    rec_id     int not null auto_increment primary key,
    lbl_id     int,
    type       varchar(10) default '',
    file_name  varchar(30) default '',
    field_id   varchar(10) default '',
    field_name varchar(100) default '',
    field_type varchar(1) default '',
    width      int default 0,
    userdesc   varchar(100) default '',
    fieldfunc  varchar(20) default '',
    value      varchar(1000) default '',
    category   varchar(5) default '',
    col_state  varchar(5) default '',
    lk_table   varchar(30) default '',
    lk_key     varchar(30) default ''
) engine = InnoDB;

-- The organisation, in one row.
create table cssysmst (
    rec_id      int not null auto_increment primary key,
    org_id      varchar(20),
    org_name    varchar(255),
    tax_id      varchar(40),
    addr1       varchar(255),
    addr2       varchar(255),
    city        varchar(100),
    state       varchar(100),
    zip         varchar(20),
    country     varchar(100),
    phone       varchar(40),
    fax         varchar(40),
    email       varchar(255),
    website     varchar(255),
    postal_info varchar(255)
) engine = InnoDB;

-- Settings that all stations share, in the manner of an INI file.
create table csappconfig (
    rec_id      int not null auto_increment primary key,
    ini_section varchar(100),
    ini_entry   varchar(100),
    ini_setting text
) engine = InnoDB;

-- Hands out the numbers in the names of temporary tables.
create table cssequencer (
    rec_id int not null auto_increment primary key,
    loc_id varchar(3)
) engine = InnoDB;

-- The schema version, in the row with id 1.
create table cidbversion (
    id         int not null auto_increment primary key,
    system     int,
    version    varchar(20),
    changedate varchar(40) -- free text
) engine = InnoDB;

-- ==== Users =====================================================================================

-- User accounts.
create table csuser (
    rec_id    int not null auto_increment primary key,
    user_id   varchar(60),
    user_name varchar(100),
    email_id  varchar(255),
    pswd      varchar(255),            -- bcrypt hash
    access1   int default 0,           -- access1 to access8 are bit sets of membership rights
    access2   int default 0,
    access3   int default 0,
    access4   int default 0,
    access5   int default 0,
    access6   int default 0,
    access7   int default 0,
    access8   int default 0,
    access_r  varchar(255),
    uid       varchar(40),
    udf1      varchar(20) default '0', -- 1 means inactive
    udf2      varchar(255),
    loc_id    varchar(3),
    create_ts datetime(3),
    create_by varchar(60),
    update_ts datetime(3),
    update_by varchar(60),
    index csuser_login (user_id),
    index csuser_email (email_id)
) engine = InnoDB;

-- The check-in rights of an account. Each character of a rights text grants (1) or denies one right.
create table ciusersecurity (
    rec_id        int not null primary key, -- the rec_id of csuser
    usersec0      varchar(50),
    usersec1      varchar(50),
    usersec2      varchar(50),
    usersec3      varchar(50),
    usersec4      varchar(50),
    usersec5      varchar(50),
    usersec6      varchar(50),
    usersec7      varchar(50),
    logincount    int default 0,
    lastlogindate date
) engine = InnoDB;

-- ==== What check-in knows of a person ===========================================================

-- At most one row per person. Writers look for it under the write lock before they insert it, and the unique key
-- makes sure.
create table ciindividuals (
    rec_id        int not null auto_increment primary key,
    hbpersonid    varchar(16),
    hbfamilyid    varchar(16),
    passcode      varchar(40),
    passcodecnt   int default 0,
    keyfobcode    varchar(60),
    kiosknote     text,
    savekiosknote int default 0,
    helper        int default 0,
    checked0      int default 0, -- ticked in advance on Sunday, and so on to Saturday
    checked1      int default 0,
    checked2      int default 0,
    checked3      int default 0,
    checked4      int default 0,
    checked5      int default 0,
    checked6      int default 0,
    unique index ciindividuals_person (hbpersonid),
    index ciindividuals_family (hbfamilyid),
    index ciindividuals_passcode (passcode),
    index ciindividuals_keyfob (keyfobcode),
    index ciindividuals_helper (helper)
) engine = InnoDB;

-- Which adult (authpersonid) may check which person (hbpersonid) in and out.
create table ciauthorized (
    rec_id       int not null auto_increment primary key,
    authpersonid varchar(16),
    hbpersonid   varchar(16),
    authorized   int default 0, -- 0 means withdrawn, and the row stays
    index ciauthorized_adult (authpersonid, hbpersonid, authorized),
    index ciauthorized_person (hbpersonid)
) engine = InnoDB;

-- Special needs (typeid 1) and drop-off items (typeid 4).
create table cireference (
    rec_id      int not null auto_increment primary key,
    typeid      int,
    description varchar(255),
    checked     int default 0, -- a tag is printed for the item
    index cireference_type (typeid, description)
) engine = InnoDB;

-- The needs and items of a person.
create table ciattributes (
    id          int not null auto_increment primary key,
    hbpersonid  varchar(16),
    referenceid int, -- the rec_id of cireference
    typeid      int,
    index ciattributes_person (hbpersonid),
    index ciattributes_reference (referenceid)
) engine = InnoDB;

-- Short codes that are printed on badges for the staff.
create table ciactioncodes (
    rec_id      int not null auto_increment primary key,
    active      int default 0,
    code        varchar(20),
    description varchar(255)
) engine = InnoDB;

-- The action codes of a person.
create table ciactioncodelookup (
    rec_id     int not null auto_increment primary key,
    hbpersonid varchar(16),
    codeid     int,
    index ciactioncodelookup_person (hbpersonid),
    index ciactioncodelookup_code (codeid)
) engine = InnoDB;

-- The events that a person usually attends, by weekday.
create table ciindividualevents (
    rec_id     int not null auto_increment primary key,
    hbpersonid varchar(16),
    eventid    int,
    eventday   int,
    index ciindividualevents_person (hbpersonid, eventday),
    index ciindividualevents_event (eventid)
) engine = InnoDB;

-- Enrolled fingerprint templates.
create table cifingerprints (
    rec_id      int not null auto_increment primary key,
    hbpersonid  varchar(16),
    finger      varchar(1), -- I the first finger, M the second
    dateadded   datetime(3) default current_timestamp(3),
    fingerprint longblob,
    index cifingerprints_person (hbpersonid)
) engine = InnoDB;

-- ==== Events and rooms ==========================================================================

-- One row per event and weekday.
create table cieventschedule (
    rec_id        int not null auto_increment primary key,
    hbeventid     varchar(16),   -- reference code of the event
    hbeventtype   varchar(30),   -- WS, SS, CA or SG
    eventday      int,           -- 0 Sunday to 6 Saturday
    eventdesc     varchar(255),
    starttime     varchar(30),   -- as shown, on the 12-hour clock
    endtime       varchar(30),
    startmin      int default 0, -- minutes after midnight
    endmin        int default 0,
    usebadge      int default 0,
    badgeid       int default 0, -- the reportid of csreportlist
    badgepercount int default 0,
    useclaim      int default 0,
    usesignature  int default 0,
    usestaff      int default 0,
    staffcount    int default 0,
    mobileevent   int default 0,
    index cieventschedule_day (eventday),
    index cieventschedule_event (hbeventid)
) engine = InnoDB;

-- Rooms. Threshold is the head count that raises the first alert.
create table cirooms (
    rec_id      int not null auto_increment primary key,
    roomname    varchar(255),
    identifier  varchar(100), -- room number
    description text,
    capacity    int default 0,
    threshold   int default 0,
    alert       int default 0,
    index cirooms_name (roomname)
) engine = InnoDB;

-- The rooms of an event, in the order in which they are filled.
create table cieventrooms (
    rec_id     int not null auto_increment primary key,
    eventid    int,
    roomid     int,
    eventorder int default 0,
    index cieventrooms_event (eventid, eventorder),
    index cieventrooms_room (roomid)
) engine = InnoDB;

-- The users who are mailed the alerts of a room.
create table ciroomalertstaff (
    rec_id  int not null auto_increment primary key,
    roomid  int,
    staffid int, -- the rec_id of csuser
    index ciroomalertstaff_room (roomid),
    index ciroomalertstaff_staff (staffid)
) engine = InnoDB;

-- Room alerts, waiting to be mailed or done.
create table cialerts (
    rec_id    int not null auto_increment primary key,
    roomid    int,
    eventid   int,
    alertid   varchar(32),   -- digest of event, room and day, which can repeat
    alerttype int default 0, -- 0 threshold, 1 capacity
    alertdata text,          -- JSON
    processed int default 0,
    index cialerts_alert (alertid),
    index cialerts_processed (processed)
) engine = InnoDB;

-- Who confirmed the staffing of an event, and when.
create table cistafflog (
    rec_id     int not null auto_increment primary key,
    userid     int, -- the rec_id of csuser
    eventid    int,
    eventdesc  varchar(255),
    staffcount int default 0,
    logdate    datetime(3)
) engine = InnoDB;

-- Kiosk backgrounds.
create table cithemes (
    rec_id     int not null auto_increment primary key,
    defaultimg int default 0,
    imagefile  longblob
) engine = InnoDB;

-- ==== Check-in and check-out ====================================================================

-- One row per person who is checked in now. Those checked in together share code and session.
create table cicheckin (
    rec_id           int not null auto_increment primary key,
    hbfamilyid       varchar(16),
    hbpersonid       varchar(16),
    securitycode     varchar(20),
    authorizedid     varchar(16), -- the adult who brought the person
    authlevel        int default 0,
    checkedin        datetime(3),
    checkedout       datetime(3),
    checkinsessionid varchar(50),
    checkedinby      varchar(60),
    kioskname        varchar(255),
    kiosknote        text,
    index cicheckin_person (hbpersonid),
    index cicheckin_family (hbfamilyid),
    index cicheckin_adult (authorizedid),
    index cicheckin_code (securitycode),
    index cicheckin_session (checkinsessionid)
) engine = InnoDB;

-- The events and rooms of the open check-ins.
create table cicheckinevents (
    rec_id           int not null auto_increment primary key,
    hbpersonid       varchar(16),
    eventid          int,
    roomid           int default 0,
    checkinsessionid varchar(50),
    index cicheckinevents_person (hbpersonid, checkinsessionid),
    index cicheckinevents_session (checkinsessionid),
    index cicheckinevents_event (eventid, roomid),
    index cicheckinevents_room (roomid, eventid)
) engine = InnoDB;

-- Finished visits, moved here from cicheckin.
create table cicheckoutlog (
    rec_id           int not null auto_increment primary key,
    hbfamilyid       varchar(16),
    hbpersonid       varchar(16),
    securitycode     varchar(20),
    authorizedid     varchar(16), -- the adult who collected the person, when one was named
    authlevel        int default 0,
    checkedin        datetime(3),
    checkedout       datetime(3),
    checkinsessionid varchar(50),
    checkedinby      varchar(60),
    kioskname        varchar(255),
    kiosknote        text,
    kioskcheckout    varchar(255),
    checkedoutby     varchar(60),
    index cicheckoutlog_person (hbpersonid, checkinsessionid),
    index cicheckoutlog_session (checkinsessionid),
    index cicheckoutlog_time (checkedout)
) engine = InnoDB;

-- The events of the finished visits, as they were scheduled on the day.
create table cicheckoutlogevents (
    rec_id           int not null auto_increment primary key,
    hbpersonid       varchar(16),
    eventdesc        varchar(255),
    eventday         int,
    eventid          int,
    roomid           int default 0,
    starttime        varchar(30),
    endtime          varchar(30),
    checkinsessionid varchar(50),
    index cicheckoutlogevents_person (hbpersonid, checkinsessionid),
    index cicheckoutlogevents_session (checkinsessionid, hbpersonid)
) engine = InnoDB;

-- Signatures, as JPEG files. A session keeps its first one, which the unique key makes sure of.
create table cicheckoutsignlog (
    rec_id    int not null auto_increment primary key,
    sessionid varchar(50),
    signature longblob,
    unique index cicheckoutsignlog_session (sessionid)
) engine = InnoDB;

-- ==== Reports ===================================================================================

-- Categories of the report manager.
create table csreportcategory (
    categoryid     int not null auto_increment primary key,
    module         varchar(1), -- s is check-in
    formid         int,        -- picks the option form
    categoryname   varchar(255),
    categorydesc   text,
    showlabelstart int default 0,
    usegroups      int default 0,
    shareable      int default 0
) engine = InnoDB;

-- Reports and label templates.
create table csreportlist (
    reportid    int not null auto_increment primary key,
    categoryid  int,
    sortorder   int default 0,
    reportname  varchar(255),
    reportguid  varchar(60),
    reportdesc  text,
    fieldlist   text,
    system      int default 0, -- 0 locked, 1 standard, 2 user, 3 downloaded
    optionid    int default 0,
    reportfile  varchar(255),  -- the template of kinds 0 and 1
    createdby   varchar(60),
    datecreated datetime(3),
    editedby    varchar(60),
    dateedited  datetime(3),
    reportdata  longblob,      -- the template of kinds 2 and 3
    index csreportlist_category (categoryid),
    index csreportlist_guid (reportguid)
) engine = InnoDB;
