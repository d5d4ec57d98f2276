-- Holds the database against what the stations were told. Each query returns the faults that it finds, as a row of
-- three: what is wrong, and two values that say where. Both dialects; the journal is in soak_journal.

create index if not exists soak_journal_attempt on soak_journal (kind, attempt);

-- Check-ins, as reported

drop table if exists soak_checkin;
create table soak_checkin (attempt varchar(60), outcome varchar(20), session varchar(60));
insert into soak_checkin
select b.attempt, coalesce(o.a, 'unknown'), o.b
from soak_journal b left join soak_journal o on o.kind = 'checkin' and o.attempt = b.attempt and o.a <> 'begin'
where b.kind = 'checkin' and b.a = 'begin';
-- The speed desk checks its adult in, or out when they are in already.
insert into soak_checkin
select b.attempt,
       case coalesce(o.a, 'unknown') when 'in' then 'done' when 'out' then 'nobody' when 'refused' then 'nobody'
                                     else coalesce(o.a, 'unknown') end,
       null
from soak_journal b left join soak_journal o on o.kind = 'speed' and o.attempt = b.attempt and o.a <> 'begin'
where b.kind = 'speed' and b.a = 'begin';
create index soak_checkin_attempt on soak_checkin (attempt);

drop table if exists soak_ticked;
create table soak_ticked (attempt varchar(60), person varchar(16), events int, allergy varchar(16));
insert into soak_ticked select attempt, a, b + 0, c from soak_journal where kind = 'ticked';
insert into soak_ticked select attempt, b, 1, '' from soak_journal where kind = 'speed' and a = 'begin';
create index soak_ticked_attempt on soak_ticked (attempt, person);
create index soak_ticked_person on soak_ticked (person);

-- Check-ins, as they are: open, or in the log. Each carries the name of the attempt that wrote it.

drop table if exists soak_visit;
create table soak_visit (src varchar(4), person varchar(16), session varchar(60), code varchar(20),
                         adult varchar(16), tin varchar(30), tout varchar(30), attempt varchar(255),
                         outattempt varchar(255));
insert into soak_visit
select 'open', hbpersonid, checkinsessionid, securitycode, authorizedid, checkedin, null, kioskname, null
from cicheckin;
insert into soak_visit
select 'log', hbpersonid, checkinsessionid, securitycode, authorizedid, checkedin, checkedout, kioskname, kioskcheckout
from cicheckoutlog where kioskname like 'soak:%';
create index soak_visit_attempt on soak_visit (attempt, person);
create index soak_visit_person on soak_visit (person, tin);
create index soak_visit_session on soak_visit (session, person);
create index soak_visit_code on soak_visit (code);
create index soak_visit_outattempt on soak_visit (outattempt);

-- A visit's events, where it was and when
drop table if exists soak_stay;
create table soak_stay (src varchar(4), person varchar(16), session varchar(60), eventid int, roomid int,
                        tin varchar(30), tout varchar(30));
insert into soak_stay
select 'open', e.hbpersonid, e.checkinsessionid, e.eventid, e.roomid, v.tin, v.tout
from cicheckinevents e join soak_visit v on v.person = e.hbpersonid and v.session = e.checkinsessionid;
insert into soak_stay
select 'log', e.hbpersonid, e.checkinsessionid, e.eventid, e.roomid, v.tin, v.tout
from cicheckoutlogevents e join soak_visit v on v.person = e.hbpersonid and v.session = e.checkinsessionid
where e.rec_id > (select last_log_event from soak_run);
create index soak_stay_visit on soak_stay (session, person);

drop table if exists soak_written;
create table soak_written (attempt varchar(255), tin varchar(30));
insert into soak_written select attempt, min(tin) from soak_visit group by attempt;
create index soak_written_attempt on soak_written (attempt);

select 'a check-in that no station reported', v.attempt, v.person
from soak_visit v where not exists (select 1 from soak_checkin c where c.attempt = v.attempt);

select 'a check-in reported as failed left rows', c.attempt, c.outcome
from soak_checkin c
where c.outcome in ('failed', 'lost', 'nobody', 'unselected') and exists (select 1 from soak_visit v where v.attempt = c.attempt);

select 'a check-in reported as done is not there', c.attempt, c.session
from soak_checkin c
where c.outcome = 'done'
  and not exists (select 1 from soak_visit v
                  where v.attempt = c.attempt and (c.session is null or v.session = c.session));

select 'a check-in has more than one session or time', attempt, count(distinct session)
from soak_visit group by attempt having count(distinct session) > 1 or count(distinct tin) > 1;

select 'a check-in wrote somebody who was not ticked', v.attempt, v.person
from soak_visit v
where not exists (select 1 from soak_ticked t where t.attempt = v.attempt and t.person = v.person);

-- Whoever was ticked and is not there must have been checked in already, by another attempt.
select 'a check-in is there in part', t.attempt, t.person
from soak_ticked t join soak_written w on w.attempt = t.attempt
where not exists (select 1 from soak_visit v where v.attempt = t.attempt and v.person = t.person)
  and not exists (select 1 from soak_visit o
                  where o.person = t.person and o.attempt <> t.attempt and o.tin <= w.tin
                    and (o.tout is null or o.tout >= w.tin));

select 'a visit does not have its events', v.attempt, v.person
from soak_visit v join soak_ticked t on t.attempt = v.attempt and t.person = v.person
where t.events <> (select count(*) from soak_stay s where s.session = v.session and s.person = v.person);

select 'a visit is in part open and in part in the log', s.session, s.person
from soak_stay s join soak_visit v on v.session = s.session and v.person = s.person
where s.src <> v.src;

-- The attendance of the soak, by person and moment, which a check-in shares with its visits.
drop table if exists soak_attendance;
create table soak_attendance (person varchar(16), t varchar(30), n int);
insert into soak_attendance
select ind_id, attd_dt, count(*) from csattend where rec_id > (select last_attendance from soak_run)
group by ind_id, attd_dt;
create index soak_attendance_moment on soak_attendance (person, t);

select 'a visit does not have its attendance', v.attempt, v.person
from soak_visit v join soak_ticked t on t.attempt = v.attempt and t.person = v.person
where t.events <> coalesce((select a.n from soak_attendance a where a.person = v.person and a.t = v.tin), 0);

select 'attendance that no check-in wrote', a.person, a.t
from soak_attendance a
where not exists (select 1 from soak_visit v where v.person = a.person and v.tin = a.t);

select 'events without their check-in', e.hbpersonid, e.checkinsessionid
from cicheckinevents e
where not exists (select 1 from cicheckin c where c.hbpersonid = e.hbpersonid and c.checkinsessionid = e.checkinsessionid);

select 'logged events without their visit', e.hbpersonid, e.checkinsessionid
from cicheckoutlogevents e
where e.rec_id > (select last_log_event from soak_run)
  and not exists (select 1 from cicheckoutlog l
                  where l.hbpersonid = e.hbpersonid and l.checkinsessionid = e.checkinsessionid);

-- Nobody twice, no code twice, no room too full

select 'somebody was checked in twice at once', a.person, b.attempt
from soak_visit a join soak_visit b on b.person = a.person and b.session <> a.session
where (a.tin < b.tin or (a.tin = b.tin and a.session < b.session)) and (a.tout is null or a.tout > b.tin);

select 'two open sessions shared a code', a.code, b.session
from soak_visit a join soak_visit b on b.code = a.code and b.session > a.session
where (a.tout is null or a.tout > b.tin) and (b.tout is null or b.tout > a.tin)
group by a.code, b.session;

-- Each arrival and departure in a room, with the head count of the event in that room after it.
drop table if exists soak_move;
create table soak_move (eventid int, roomid int, t varchar(30), kind int, session varchar(60), person varchar(16),
                        delta int);
insert into soak_move select eventid, roomid, tin, 1, session, person, 1 from soak_stay;
insert into soak_move select eventid, roomid, tout, 0, session, person, -1 from soak_stay where tout is not null;

drop table if exists soak_occupancy;
create table soak_occupancy (eventid int, roomid int, t varchar(30), kind int, session varchar(60),
                             person varchar(16), running int, arrived_at_t int, leaving_at_t int);
insert into soak_occupancy
select eventid, roomid, t, kind, session, person,
       sum(delta) over (partition by eventid, roomid order by t, kind, session, person rows unbounded preceding),
       row_number() over (partition by eventid, roomid, t, kind order by session, person),
       sum(1 - kind) over (partition by eventid, roomid, t)
from soak_move;
create index soak_occupancy_room on soak_occupancy (eventid, roomid, t);

-- Who was placed in a room that was full, while another room of the event had a place. Times are in milliseconds, and
-- stations may write in the same one, so the count is taken in the way that least suits the charge: in the full room
-- those who left at that moment had gone and those who came had not, and in the other room the other way round.
select 'a room was over its capacity while the event had room elsewhere', o.roomid, o.t
from soak_occupancy o join cirooms r on r.rec_id = o.roomid
where o.kind = 1 and o.running - o.arrived_at_t >= r.capacity
  and exists (select 1 from cieventrooms er join cirooms other on other.rec_id = er.roomid
              where er.eventid = o.eventid and er.roomid <> o.roomid
                and coalesce((select p.running + p.leaving_at_t from soak_occupancy p
                              where p.eventid = o.eventid and p.roomid = er.roomid and p.t <= o.t
                              order by p.t desc, p.kind desc, p.session desc, p.person desc limit 1), 0)
                    < other.capacity);

-- The log

drop table if exists soak_checkout;
create table soak_checkout (attempt varchar(60), person varchar(16), session varchar(60), adult varchar(16),
                            signed int, outcome varchar(20));
insert into soak_checkout
select b.attempt, b.b, b.c, b.d, case when b.a = 'begin-signed' then 1 else 0 end, coalesce(o.a, 'unknown')
from soak_journal b left join soak_journal o on o.kind = 'checkout' and o.attempt = b.attempt and o.a not like 'begin%'
where b.kind = 'checkout' and b.a like 'begin%';
insert into soak_checkout
select b.attempt, b.b, null, b.b, 0,
       case coalesce(o.a, 'unknown') when 'out' then 'done' when 'in' then 'refused' else coalesce(o.a, 'unknown') end
from soak_journal b left join soak_journal o on o.kind = 'speed' and o.attempt = b.attempt and o.a <> 'begin'
where b.kind = 'speed' and b.a = 'begin';
create index soak_checkout_attempt on soak_checkout (attempt);

drop table if exists soak_bulk;
create table soak_bulk (attempt varchar(60), outcome varchar(20));
insert into soak_bulk
select b.attempt, coalesce(o.a, 'unknown')
from soak_journal b left join soak_journal o on o.kind = 'bulk' and o.attempt = b.attempt and o.a <> 'begin'
where b.kind = 'bulk' and b.a = 'begin';
create index soak_bulk_attempt on soak_bulk (attempt);

select 'a visit is in the log twice', person, session
from soak_visit where src = 'log' group by person, session having count(*) > 1;

select 'a visit is open and in the log', a.person, a.session
from soak_visit a join soak_visit b on b.session = a.session and b.person = a.person
where a.src = 'open' and b.src = 'log';

select 'a check-out that no station reported', v.outattempt, v.person
from soak_visit v
where v.src = 'log' and not exists (select 1 from soak_checkout c where c.attempt = v.outattempt)
  and not exists (select 1 from soak_bulk b where b.attempt = v.outattempt);

select 'somebody went with an adult who may not collect them', v.person, v.adult
from soak_visit v
where v.src = 'log' and v.adult <> v.person
  and not exists (select 1 from ciauthorized a
                  where a.authpersonid = v.adult and a.hbpersonid = v.person and a.authorized = 1);

select 'a check-out reported as done is not there', c.attempt, c.person
from soak_checkout c
where c.outcome = 'done'
  and not exists (select 1 from soak_visit v
                  where v.src = 'log' and v.outattempt = c.attempt and v.person = c.person
                    and (c.session is null or v.session = c.session) and v.adult = c.adult);

select 'a check-out reported as not done left a row', c.attempt, c.outcome
from soak_checkout c
where c.outcome in ('already', 'refused', 'failed', 'lost')
  and exists (select 1 from soak_visit v where v.outattempt = c.attempt);

select 'a signature is missing', c.attempt, c.session
from soak_checkout c
where c.outcome = 'done' and c.signed = 1
  and not exists (select 1 from cicheckoutsignlog s where s.sessionid = c.session);

select 'a bulk check-out reported as done left somebody checked in', j.attempt, j.a
from soak_journal j join soak_bulk b on b.attempt = j.attempt
where j.kind = 'bulkitem' and b.outcome = 'done'
  and exists (select 1 from soak_visit v where v.src = 'open' and v.person = j.a and v.session = j.b);

select 'a bulk check-out reported as failed left rows', b.attempt, b.outcome
from soak_bulk b
where b.outcome in ('failed', 'lost') and exists (select 1 from soak_visit v where v.outattempt = b.attempt);

-- Allergies change only where a station added one, and the additions of those who were checked in stay.

drop table if exists soak_allergy_after;
create table soak_allergy_after (ind_id varchar(16), tbl_id varchar(16));
insert into soak_allergy_after select ind_id, tbl_id from csattr where upper(tbl_name) = 'UDF3';
create index soak_allergy_after_person on soak_allergy_after (ind_id, tbl_id);
create index if not exists soak_allergy_before_person on soak_allergy_before (ind_id, tbl_id);

select 'an allergy was lost', b.ind_id, b.tbl_id
from soak_allergy_before b
where not exists (select 1 from soak_allergy_after a where a.ind_id = b.ind_id and a.tbl_id = b.tbl_id);

select 'an allergy appeared that nobody added', a.ind_id, a.tbl_id
from soak_allergy_after a
where not exists (select 1 from soak_allergy_before b where b.ind_id = a.ind_id and b.tbl_id = a.tbl_id)
  and not exists (select 1 from soak_ticked t join soak_visit v on v.attempt = t.attempt and v.person = t.person
                  where t.person = a.ind_id and t.allergy = a.tbl_id);

select 'an allergy that was added is missing', t.person, t.allergy
from soak_ticked t
where t.allergy <> '' and exists (select 1 from soak_visit v where v.attempt = t.attempt and v.person = t.person)
  and not exists (select 1 from soak_allergy_after a where a.ind_id = t.person and a.tbl_id = t.allergy);

select 'an allergy is stored twice', a.ind_id, a.tbl_id
from soak_allergy_after a group by a.ind_id, a.tbl_id
having count(*) > 1
   and count(*) > (select count(*) from soak_allergy_before b where b.ind_id = a.ind_id and b.tbl_id = a.tbl_id);

-- Alerts

select 'an alert was queued twice', alertid, count(*) from cialerts group by alertid having count(*) > 1;

-- What the stations did, for the report; these rows are not faults.
select 'summary', 'check-ins', outcome, count(*)
from soak_checkin c where exists (select 1 from soak_journal j where j.kind = 'checkin' and j.attempt = c.attempt)
group by outcome;
select 'summary', 'check-outs', outcome, count(*)
from soak_checkout c where exists (select 1 from soak_journal j where j.kind = 'checkout' and j.attempt = c.attempt)
group by outcome;
select 'summary', 'bulk check-outs', outcome, count(*) from soak_bulk group by outcome;
select 'summary', 'scans at the speed desk', o.a, count(*)
from soak_journal o where o.kind = 'speed' and o.a <> 'begin' group by o.a;
select 'summary', 'people checked in', 'open now', count(*) from soak_visit where src = 'open';
select 'summary', 'people checked in', 'and out', count(*) from soak_visit where src = 'log';
select 'summary', 'alerts', 'queued', count(*) from cialerts;
