-- The schema version that the programs check after connecting.
insert into cidbversion (id, system, version, changedate) values (1, 15000, '1.5.5.5', '');

-- Labels and reports print this row, so every text is empty rather than null.
insert into cssysmst
    (rec_id, org_id, org_name, tax_id, addr1, addr2, city, state, zip, country, phone, fax, email, website, postal_info)
values
    (1, '000', 'Our Church', '', '', '', '', '', '', '', '', '', '', '', '');

-- How the names of a family are built from those of its head and spouse.
insert into csappconfig (ini_section, ini_entry, ini_setting) values
    ('FOLKBOOK', 'NameConnector',        '&'),
    ('FOLKBOOK', 'UseCasualName',        '0'),
    ('FOLKBOOK', 'UpdateFamilySalution', '1');
