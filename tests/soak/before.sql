-- What the checker needs to know of the database before the stations begin. Both dialects.
drop table if exists soak_run;
drop table if exists soak_allergy_before;
drop table if exists soak_journal;

-- Rows of the logs and of attendance above these were written during the soak.
create table soak_run (last_log_event int, last_attendance int);
insert into soak_run select (select coalesce(max(rec_id), 0) from cicheckoutlogevents),
                            (select coalesce(max(rec_id), 0) from csattend);

create table soak_allergy_before (ind_id varchar(16), tbl_id varchar(16));
insert into soak_allergy_before select ind_id, tbl_id from csattr where upper(tbl_name) = 'UDF3';

-- What the stations wrote down: kind, attempt and four fields.
create table soak_journal (kind varchar(20), attempt varchar(60), a varchar(100), b varchar(100), c varchar(100),
                           d varchar(300));
