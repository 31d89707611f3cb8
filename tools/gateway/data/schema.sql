-- Run at every start. A patient's free queries see `food`, their own row of `user`, and their own rows of
-- each table that has a `userid`. `clinicid` and `revision` are unknown to the application, as some members
-- of a real back end are.

pragma journal_mode = wal;
pragma synchronous = normal;
begin;

create table if not exists account (
    id integer primary key,
    username text not null unique,
    salt text not null,
    hash text not null
);

create table if not exists user (
    id integer primary key,
    admin integer default 0,
    name text,
    email text,
    unit integer default 0,
    usetimeofday integer default 1,
    timeset integer default 1,
    doctoremail text,
    minobjective real default 0,
    maxobjective real default 0,
    correctionfactor real default 0,
    choinsulinratio integer default 0,
    dateformat integer default 0,
    dateseparator integer default 0,
    lastprescriptiondate text default '2020-01-01',
    lastalertdate text default '2020-01-01',
    lastfooddate text default '2020-01-01',
    clinicid integer default 4
);

-- One row once the sample patient has been loaded.
create table if not exists sample (
    patient integer not null,
    today text not null
);

-- What the application sends

create table if not exists glucose (
    id integer primary key autoincrement,
    userid integer not null,
    timeofdayid integer default 0,
    date text,
    time text,
    mealid integer default 0,
    postprandial integer default 0,
    value real default 0,
    carbohydrates real default 0,
    insulineunits real default 0,
    notes text,
    revision integer default 1
);

create table if not exists glucoserate (
    id integer primary key autoincrement,
    userid integer not null,
    min real default 0,
    max real default 0,
    color integer default 0,
    revision integer default 1
);

create table if not exists insulinerate (
    id integer primary key autoincrement,
    userid integer not null,
    min real default 0,
    max real default 0,
    units real default 0,
    revision integer default 1
);

create table if not exists sos (
    id integer primary key autoincrement,
    userid integer not null,
    latitude real default 0,
    longitude real default 0,
    revision integer default 1
);

create table if not exists alertreply (
    id integer primary key autoincrement,
    userid integer not null,
    alertid integer,
    response integer,
    revision integer default 1
);

-- Ids start at 101, clear of the answer codes 1 to 4 of a save.
insert into sqlite_sequence (name, seq)
select column1, 100 from (values ('glucose'), ('glucoserate'), ('insulinerate'), ('sos'), ('alertreply'))
where column1 not in (select name from sqlite_sequence);

-- What the care team writes

create table if not exists food (
    id integer primary key,
    name text,
    unitid integer,
    carbohydrates real
);

create table if not exists alert (
    id integer primary key,
    userid integer not null,
    addalert integer default 1, -- 0 withdraws it
    question text,
    frequence integer default 0, -- hours between repeats
    date text,
    time text,
    iconType integer default 0,
    title text,
    message text,
    vibrate integer default 1,
    vibratecontinuously integer default 0,
    notificationnumber integer default 0
);

create table if not exists unansweredalert (
    id integer primary key,
    userid integer not null,
    alertid integer not null
);

create trigger if not exists replyanswersalert after insert on alertreply
begin
    delete from unansweredalert where userid = new.userid and alertid = new.alertid;
end;

-- A prescription has one row for each time of day. Its `situation` is 'A' while it is active.

create table if not exists prescriptionpill (
    id integer primary key,
    userid integer not null,
    situation text default 'A',
    doctorname text,
    date text,
    time text,
    notes text,
    labname text,
    description text,
    presentation text,
    activeprinciple text,
    quantity integer,
    unitname text,
    medicinetime text
);

create table if not exists prescriptionfingerpricking (
    id integer primary key,
    userid integer not null,
    situation text default 'A',
    doctorname text,
    date text,
    time text,
    notes text,
    executiontimebeforemeal text,
    executiontimeaftermeal text
);

create table if not exists prescriptionbasalinsulin (
    id integer primary key,
    userid integer not null,
    situation text default 'A',
    doctorname text,
    date text,
    time text,
    notes text,
    insulinname text,
    dose real,
    insulintime text
);

create table if not exists prescriptionbolusinsulin (
    id integer primary key,
    userid integer not null,
    situation text default 'A',
    doctorname text,
    date text,
    time text,
    notes text,
    insulinname text,
    scale real,
    insulintime text,
    insulinactiontime real,
    correctionfactor real,
    carbohydratesxinsulin real
);

commit;
