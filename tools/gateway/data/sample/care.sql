-- The sample patient's settings, bands, prescriptions and alerts. The table `sample` gives the patient's id
-- and the day of loading. Glucose is in mg/dl.

update user set
    name = 'Helena Martins',
    email = 'helena.martins@example.org',
    doctoremail = 'dr.almeida@example.org',
    minobjective = 80,
    maxobjective = 140,
    correctionfactor = 40,
    choinsulinratio = 12,
    dateformat = 1,
    dateseparator = 2,
    lastprescriptiondate = date(today, '-12 days'),
    lastalertdate = today,
    lastfooddate = date(today, '-30 days')
from sample where id = patient;

with band (min, max, color) as (values
    (0, 79, 0x0066CC),
    (80, 140, 0x009933),
    (141, 200, 0xFF6600),
    (201, 600, 0xCC0033))
insert into glucoserate (userid, min, max, color)
select patient, band.* from sample, band;

-- One unit for each correction factor above the objective.
with band (min, max, units) as (values
    (141, 180, 1),
    (181, 220, 2),
    (221, 260, 3),
    (261, 300, 4),
    (301, 600, 5))
insert into insulinerate (userid, min, max, units)
select patient, band.* from sample, band;

with pill (situation, age, description, principle, at, notes) as (values
    ('A', '-12 days', 'Metformin 850 mg', 'Metformin hydrochloride', '08:00', 'Take with a meal.'),
    ('A', '-12 days', 'Metformin 850 mg', 'Metformin hydrochloride', '20:00', null),
    ('A', '-75 days', 'Atorvastatin 20 mg', 'Atorvastatin calcium', '22:00', null),
    ('I', '-200 days', 'Gliclazide 30 mg', 'Gliclazide', '08:00', 'Stopped when insulin began.'))
insert into prescriptionpill (userid, situation, doctorname, date, time, notes, labname, description,
    presentation, activeprinciple, quantity, unitname, medicinetime)
select patient, situation, 'Dr. Inês Almeida', date(today, age), '10:30', notes, 'Generic', description,
    'Film-coated tablets', principle, 1, 'tablet', at
from sample, pill;

insert into prescriptionbasalinsulin (userid, doctorname, date, time, notes, insulinname, dose, insulintime)
select patient, 'Dr. Inês Almeida', date(today, '-12 days'), '10:30',
    'At the same time every evening. Change the site each day.', 'Insulin glargine', 18, '22:30'
from sample;

with meal (at) as (values ('07:30'), ('12:45'), ('19:45'))
insert into prescriptionbolusinsulin (userid, doctorname, date, time, notes, insulinname, scale, insulintime,
    insulinactiontime, correctionfactor, carbohydratesxinsulin)
select patient, 'Dr. Inês Almeida', date(today, '-12 days'), '10:30', 'Up to 15 minutes before eating.',
    'Insulin lispro', 0.5, at, 4, correctionfactor, choinsulinratio
from sample join user on user.id = patient, meal;

with test (beforemeal, aftermeal) as (values ('07:30', '09:45'), ('12:45', '15:00'), ('19:45', '22:00'))
insert into prescriptionfingerpricking (userid, doctorname, date, time, notes, executiontimebeforemeal,
    executiontimeaftermeal)
select patient, 'Dr. Inês Almeida', date(today, '-12 days'), '10:30',
    'Before every meal, and after meals twice a week.', test.*
from sample, test;

-- The questions repeat from days gone by, so a device that logs in for the first time still gets their texts.
with note (id, day, at, hours, icon, title, message, question) as (values
    (9001, '+2 days', '09:00', 0, 5, 'Your next appointment',
        'Dr. Almeida will see you tomorrow at 10:30. Please bring your meter.', null),
    (9002, '-2 days', '22:45', 24, 1, 'Evening insulin',
        'It is time for your long-acting insulin.', 'Have you taken your long-acting insulin?'),
    (9003, '-1 days', '18:00', 168, 4, 'Foot check',
        'Take a minute to look at your feet.', 'Have you checked your feet this week?'),
    (9004, '+1 days', '11:00', 0, 2, 'Supplies',
        'Your care team is preparing your next delivery.', 'Do you have enough test strips for two weeks?'))
insert into alert (id, userid, date, time, frequence, iconType, title, message, question)
select id, patient, date(today, day), at, hours, icon, title, message, question from sample, note;

with waiting (alertid) as (values (9002), (9003))
insert into unansweredalert (userid, alertid)
select patient, alertid from sample, waiting;
